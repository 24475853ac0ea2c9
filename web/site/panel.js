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

// The roles of the controls that the page's elements do not carry
// themselves: labels and readouts are notes, named as the desktop names them.
const kRoles = {label: "note", readout: "note"};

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
    if (kRoles[control.kind]) setAttribute(element, "role", kRoles[control.kind]);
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
  connectShortcuts();
}

// The desktop's shortcuts hold Ctrl, and a browser keeps Ctrl+N, Ctrl+T,
// Ctrl+Shift+T and Ctrl+Q for itself. The page takes the same letters with
// Alt, which Chromium and Firefox hand to the page, and Ctrl+P too, so that
// a print asks for the name as the desktop's does.
const kShortcuts = [
  {button: "printButton", keys: [{code: "KeyP", alt: true}, {code: "KeyP", ctrl: true}]},
  {button: "quitButton", keys: [{code: "KeyQ", alt: true}]},
  {button: "lineButton", keys: [{code: "KeyL", alt: true}]},
  {button: "memoButton", keys: [{code: "KeyM", alt: true}]},
  {button: "gridButton", keys: [{code: "KeyG", alt: true}]},
  {button: "leaveTraceButton", keys: [{code: "KeyT", alt: true}]},
  {button: "eraseTraceButton", keys: [{code: "KeyT", alt: true, shift: true}]},
  {button: "resetButton", keys: [{code: "KeyN", alt: true}]},
];

function keysText({code, alt, ctrl, shift}) {
  return [ctrl && "Control", alt && "Alt", shift && "Shift", code.slice(3)].filter(Boolean).join("+");
}

function matches(event, {code, alt = false, ctrl = false, shift = false}) {
  return event.code === code && event.altKey === alt && (event.ctrlKey || event.metaKey) === ctrl &&
    event.shiftKey === shift;
}

// Each shortcut clicks its button, as the desktop's do, anywhere on the page
// but in an open dialog; a disabled button takes no click.
function connectShortcuts() {
  for (const {button, keys} of kShortcuts) {
    document.getElementById(button).setAttribute("aria-keyshortcuts", keys.map(keysText).join(" "));
  }
  document.addEventListener("keydown", (event) => {
    if (document.querySelector("dialog[open]")) return;
    const shortcut = kShortcuts.find(({keys}) => keys.some((keys) => matches(event, keys)));
    if (!shortcut) return;
    event.preventDefault();
    document.getElementById(shortcut.button).click();
  });
}
