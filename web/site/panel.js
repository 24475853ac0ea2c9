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

// A caption fitted into its room at a size of its own; the markup sets the
// table's.
function showCaptionSize(box, pixelSize) {
  const size = pixelSize ? `${pixelSize}px` : "";
  if (size && box.style.fontSize !== size) box.style.fontSize = size;
}

// The text of a control's caption, as laid out, in viewport pixels.
function captionTextBox(box) {
  const texts = [...box.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE);
  const range = document.createRange();
  range.setStartBefore(texts[0]);
  range.setEndAfter(texts.at(-1));
  return range.getBoundingClientRect();
}

// How much of the window a caption takes in its control at a pixel size, as
// the page lays it out (lesson::MeasureCaption): its width from the edge the
// control keeps, with a box's or an option's input before the text, or a
// button's border round it, or a centred label's whole; and the height of
// its lines; in window pixels at any scale of the page, rounded up.
function measureCaption(id, caption, pixelSize, bold) {
  const element = document.getElementById(id);
  const box = controlBox(element);
  const button = box instanceof HTMLButtonElement;
  const shown = {caption: box.dataset.caption, fontSize: box.style.fontSize, bold: box.classList.contains("bold")};
  showCaption(element, caption);
  box.style.fontSize = `${pixelSize}px`;
  if (button) box.classList.toggle("bold", bold);
  const text = captionTextBox(box);
  const outer = box.getBoundingClientRect();
  const scale = outer.width / box.offsetWidth;
  const centred = getComputedStyle(box).justifyContent === "center";
  const border = {width: box.offsetWidth - box.clientWidth, height: box.offsetHeight - box.clientHeight};
  const width = button ? text.width / scale + border.width : centred ? text.width / scale : (text.right - outer.left) / scale;
  const height = text.height / scale + (button ? border.height : 0);
  showCaption(element, shown.caption);
  box.style.fontSize = shown.fontSize;
  if (button) box.classList.toggle("bold", shown.bold);
  return {width: Math.ceil(width), height: Math.ceil(height)};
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
    showCaptionSize(box, control.pixelSize);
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
