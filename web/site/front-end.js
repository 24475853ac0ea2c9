"use strict";
// What the window asks of the page beyond showing it: the name prompt, the
// browser's print and the end of the program; and the page's own dialog
// that lists its keys.
//
// The window's print handler asks for the name and wants the answer at once;
// the page's dialog answers later. So the handler's first run only tells the
// page to ask, and once the user has typed a name and pressed OK, the page
// runs the handler again with it. Cancel, Escape or closing the dialog
// answers nothing, as a cancelled prompt does, and nothing changes.

// Asks for the name under the logic's title and message, and hands a name
// typed and confirmed with OK to `answer`. The message separates its lines
// with bare carriage returns.
function askName(prompt, answer) {
  const dialog = document.getElementById("namePrompt");
  document.getElementById("namePromptTitle").textContent = prompt.title;
  document.getElementById("namePromptMessage").textContent = prompt.message.replace(/\r/g, "\n");
  const text = document.getElementById("namePromptText");
  text.value = "";
  dialog.returnValue = "";
  dialog.addEventListener("close", () => {
    if (dialog.returnValue === "ok") answer(text.value);
  }, {once: true});
  dialog.showModal();
}

// What the last call asked of the page besides showing the window: the name
// prompt, the print of the page as it now shows, or the end of the program.
function serveRequests(lesson, run) {
  const prompt = lesson.takePrompt();
  if (prompt) askName(prompt, (name) => run(() => lesson.answerPrompt(name)));
  if (lesson.takePageRequest()) window.print();
  // A page may close only a window that a script opened, or one that has
  // shown nothing else; elsewhere the browser ignores this and the page
  // stays as it is.
  if (lesson.takeQuitRequest()) window.close();
}

// The page's list of keys, a dialog that the first Tab stop opens.
function connectKeyHelp() {
  const dialog = document.getElementById("keyHelp");
  document.getElementById("keyHelpButton").addEventListener("click", () => dialog.showModal());
}

ranToItsEnd();
