"use strict";
// The panel data on the page's controls, and the controls' clicks as the
// window's calls. A check box or option button is an <input> inside a
// <label> that holds its caption; the data's ids are the elements' ids.

// What a control shows around itself: an input's label, else the element.
function controlBox(element) {
  return element instanceof HTMLInputElement ? element.parentElement : element;
}

// A caption's lines, each line break a <br>, after the input if there is one.
function showCaption(element, caption) {
  const box = controlBox(element);
  if (box.dataset.caption === caption) return;
  box.dataset.caption = caption;
  const lines = caption.split("\n").flatMap((line) => [document.createElement("br"), line]);
  const nodes = lines.slice(1);
  if (element === box) {
    box.replaceChildren(...nodes);
  } else {
    box.replaceChildren(element, ...nodes);
  }
}

// Shows the panel data: captions, values, the selection, enabled, visible and
// bold flags, the readouts' texts and the window's caption. Only what differs
// from the page is set, as the data is shown after every pointer step.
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
  }
}

// Each control's click becomes the window's call for its element id, which
// `run` runs and then shows. The browser has already changed a box's tick or
// the selection; showing the data puts back what the window's rules decided.
function connectPanel(figure, run) {
  for (const control of document.querySelectorAll("#clientArea button, #clientArea input")) {
    const event = control instanceof HTMLButtonElement ? "click" : "change";
    control.addEventListener(event, () => run(() => figure.click(control.id, control.checked === true)));
  }
}
