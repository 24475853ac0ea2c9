# The two everyday commands: `make run` builds and starts the program, `make
# test` runs every test, in the normal build and then again in a build with
# the address and undefined-behaviour sanitizers. Each installs first the
# Debian packages that it needs and that are missing, and no others.
#   make install [PREFIX=/usr/local] [DESTDIR=...]   install the program
#   make deb                                         build the Debian package into build-deb/
#   make repo [REPO=...] [REPO_KEY=...]              put it into an apt repository folder,
#                                                    build-repo/ unless given, signed with REPO_KEY
#   make web                                         build the web page into build-web/site
#   make web-run [WEB_PORT=8000]                     build it and serve it on localhost
#   make screenshot, make web-screenshot             the pictures in docs/
#   make po                                          the translators' template, po/inscribed-angle.pot,
#                                                    and every PO file brought up to the sources
BUILD_DIR := build
SANITIZE_BUILD_DIR := build-asan
WEB_BUILD_DIR := build-web
WEB_SITE := $(CURDIR)/$(WEB_BUILD_DIR)/site
WEB_PORT ?= 8000
DEB_BUILD_DIR := build-deb
REPO ?= build-repo
REPO_KEY ?=
JOBS := $(shell nproc)
PREFIX ?= /usr/local

# Developers' and CI's builds treat warnings as errors; a packager's plain
# cmake build does not.
CONFIGURE = cmake -S . -B $(1) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINSCRIBED_ANGLE_WERROR=ON \
	-DCMAKE_INSTALL_PREFIX=$(PREFIX) $(2) >/dev/null
# The sub-makes of the build would announce every folder they enter.
BUILD = cmake --build $(1) -j $(JOBS) $(2) -- --no-print-directory

.PHONY: run test bench screenshot web-screenshot install deb repo web web-run build-program build \
	build-sanitize po

build-program:
	@tools/install-packages run
	@$(call CONFIGURE,$(BUILD_DIR),-DBUILD_TESTING=OFF)
	@$(call BUILD,$(BUILD_DIR),--target inscribed-angle)

# The normal build's tests include the browser tests of the web page.
build:
	@tools/install-packages test
	@$(MAKE) --no-print-directory web tests/web/node_modules/.package-lock.json
	@$(call CONFIGURE,$(BUILD_DIR),-DBUILD_TESTING=ON -DINSCRIBED_ANGLE_WEB_SITE=$(WEB_SITE))
	@$(call BUILD,$(BUILD_DIR))

# Playwright's package, as the lock file pins it; it brings no browser.
tests/web/node_modules/.package-lock.json: tests/web/package.json tests/web/package-lock.json
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error

web:
	@tools/install-packages web
	@emcmake cmake -S web -B $(WEB_BUILD_DIR) -DINSCRIBED_ANGLE_WERROR=ON >/dev/null
	@$(call BUILD,$(WEB_BUILD_DIR))

web-run: web
	@echo "The page is at http://127.0.0.1:$(WEB_PORT)/ (Ctrl-C stops the server)"
	@cd $(WEB_SITE) && python3 -m http.server --bind 127.0.0.1 $(WEB_PORT) >/dev/null

build-sanitize:
	@tools/install-packages test
	@$(call CONFIGURE,$(SANITIZE_BUILD_DIR),-DBUILD_TESTING=ON -DINSCRIBED_ANGLE_SANITIZE=ON)
	@$(call BUILD,$(SANITIZE_BUILD_DIR))

run: build-program
	@$(BUILD_DIR)/inscribed-angle

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory build-sanitize
	@ctest --test-dir $(SANITIZE_BUILD_DIR) --output-on-failure -j $(JOBS)

install: build-program
	@cmake --install $(BUILD_DIR)

deb:
	@tools/install-packages deb
	@tools/build-deb $(DEB_BUILD_DIR)

repo:
	@tools/install-packages repo
	@package=$$(tools/build-deb $(DEB_BUILD_DIR)) && tools/make-repo $(REPO) "$$package" $(REPO_KEY)

bench: build
	@$(BUILD_DIR)/bench/inscribed_angle_bench
	@$(BUILD_DIR)/bench/inscribed_angle_drag_bench
	@$(BUILD_DIR)/bench/inscribed_angle_history_bench
	@bench/on_x_server.sh $(BUILD_DIR)
	@node bench/web_drag_bench.mjs $(WEB_SITE) $(BUILD_DIR)/bench/inscribed_angle_drag_bench

# Each picture in its language, whatever the machine's.
IN_LOCALE = env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=$(1)
screenshot: build
	@$(call IN_LOCALE,ja_JP.UTF-8) tools/screenshot $(BUILD_DIR)/inscribed-angle docs/startup.png
	@$(call IN_LOCALE,en_US.UTF-8) tools/screenshot $(BUILD_DIR)/inscribed-angle docs/startup-en.png
	@$(call IN_LOCALE,ja_JP.UTF-8) tools/screenshot $(BUILD_DIR)/inscribed-angle \
		docs/fit-screen-1920x1080.png 1920x1080 --fit-screen

po:
	@tools/install-packages run
	@tools/translation-template po/inscribed-angle.pot
	@for file in po/*.po; do msgmerge --quiet --update --backup=none --no-wrap "$$file" po/inscribed-angle.pot; done

web-screenshot: build
	@node tests/web/screenshot.mjs $(WEB_SITE) docs/web-page.png
