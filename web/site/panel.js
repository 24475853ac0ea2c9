"use strict";
// The panel data on the page's controls, and the controls' clicks and
// shortcuts as the window's calls. A check box or option button is an
// <input> inside a <label> that holds its caption; the data's ids are the
// elements' ids.

// What a control shows around itself: an input's label, else the element.
function controlBox(element) {
  return element instanceof HTMLInputElement ? element.parentElement : element;
}

// A caption's lines, each line break a <br>, after the inputs if there are any.
function showCaption(element, caption) {
  const box = controlBox(element);
  if (box.dataset.caption === caption) return;
  box.dataset.caption = caption;
  const lines = caption.split("\n").flatMap((line) => [document.createElement("br"), line]);
  const inputs = element === box ? [] : [...box.querySelectorAll("input")];
  box.replaceChildren(...inputs, ...lines.slice(1));
}

function setAttribute(element, name, value) {
  if (element.getAttribute(name) !== value) element.setAttribute(name, value);
}

// Shows the panel data: captions, values, the selection, enabled, visible and
// bold flags, the names that assistive technology reads and the window's
// caption. Only what differs from the page is set, as the data is shown
// after every pointer step.
function showPanel(data) {
  if (document.title !== data.windowTitle) document.title = data.windowTitle;
  for (const [id, control] of Object.entries(data)) {
    if (id === "windowTitle") continue;
    const element = document.getElementById(id);
    showCaption(element, control.caption);
    const box = controlBox(element);
    if (box.hidden === control.visible) box.hidden = !control.visible;
    if ("disabled" in element && element.disabled === control.enabled) {
      element.disabled = !control.enabled;
    }
    if ("bold" in control) element.classList.toggle("bold", control.bold);
    if ("checked" in control && element.checked !== control.checked) {
      element.checked = control.checked;
    }
    setAttribute(element, "aria-label", control.spoken);
    if (element.look) {
      element.look.checked = element.checked;
      element.look.disabled = element.disabled;
    }
  }
}

// The option buttons and boxes are drawn at the desktop's size, 13 pixels,
// and 16 pixels apart; a finger needs more. Each input the user reaches is
// a clear 24-pixel square over its drawn copy, which only shows its state.
function enlargeHitTargets() {
  for (const input of document.querySelectorAll("#clientArea label > input")) {
    const look = input.cloneNode();
    look.removeAttribute("id");
    look.removeAttribute("name");
    look.tabIndex = -1;
    look.inert = true;
    look.setAttribute("aria-hidden", "true");
    look.className = "look";
    input.classList.add("hit");
    input.before(look);
    input.look = look;
  }
}

// Each control's click becomes the window's call for its element id, which
// `run` runs and then shows. The browser has already changed a box's tick or
// the selection; showing the data puts back what the window's rules decided.
function connectPanel(lesson, run) {
  enlargeHitTargets();
  for (const control of document.querySelectorAll("#clientArea button[id], #clientArea input.hit")) {
    const event = control instanceof HTMLButtonElement ? "click" : "change";
    control.addEventListener(event, () => run(() => lesson.click(control.id, control.checked === true)));
  }
  connectShortcuts(lesson, run);
}

// A shortcut's keys as aria-keyshortcuts writes them, "Alt+Shift+T".
function parseKeys(text) {
  const keys = text.split("+");
  return {code: `Key${keys.at(-1)}`, ctrl: keys.includes("Control"), alt: keys.includes("Alt"),
    shift: keys.includes("Shift")};
}

function matches(event, {code, alt, ctrl, shift}) {
  return event.code === code && event.altKey === alt && (event.ctrlKey || event.metaKey) === ctrl &&
    event.shiftKey === shift;
}

// Each shortcut clicks its button, or undoes or redoes, as the desktop's do,
// anywhere on the page but in an open dialog; a disabled button takes no
// click. The build writes the keys, from the lesson's table of shortcuts,
// into each button's aria-keyshortcuts and the window's data-undo-keys and
// data-redo-keys.
function connectShortcuts(lesson, run) {
  const bound = (text, act) => text.split(" ").map((keys) => ({keys: parseKeys(keys), act}));
  const clientArea = document.getElementById("clientArea");
  const shortcuts = [
    ...[...document.querySelectorAll("#clientArea button[aria-keyshortcuts]")].flatMap(
      (button) => bound(button.getAttribute("aria-keyshortcuts"), () => button.click())),
    ...bound(clientArea.dataset.undoKeys, () => run(() => lesson.undo())),
    ...bound(clientArea.dataset.redoKeys, () => run(() => lesson.redo())),
  ];
  document.addEventListener("keydown", (event) => {
    if (document.querySelector("dialog[open]")) return;
    const shortcut = shortcuts.find(({keys}) => matches(event, keys));
    if (!shortcut) return;
    event.preventDefault();
    shortcut.act();
  });
}

ranToItsEnd();
