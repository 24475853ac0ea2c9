"use strict";
// What the lesson asks of the page beyond showing it: the name prompt, the
// browser's print and the end of the program; and the page's own dialog
// that lists its keys.

// The answer of the name prompt that has not reached the lesson yet, if any.
let pendingNameAnswer = null;

// Asks for the name under the lesson's title and message, and hands a name
// typed and confirmed with OK to `given`; Cancel, Escape or closing the
// dialog calls `cancelled`. The message separates its lines with bare
// carriage returns.
function askName(prompt, given, cancelled) {
  const dialog = document.getElementById("namePrompt");
  document.getElementById("namePromptTitle").textContent = prompt.title;
  document.getElementById("namePromptMessage").textContent = prompt.message.replace(/\r/g, "\n");
  const text = document.getElementById("namePromptText");
  text.value = "";
  dialog.returnValue = "";
  pendingNameAnswer = () => {
    pendingNameAnswer = null;
    if (dialog.returnValue === "ok") {
      given(text.value);
    } else {
      cancelled();
    }
  };
  dialog.showModal();
}

// The browser reports a dialog's close in a task of its own, which the next
// key or click may overtake: an action that comes after the prompt closed
// hands the lesson the prompt's answer first. The report of an earlier
// close may then come while the next prompt is open, and is not its answer.
function answerClosedPrompt() {
  if (pendingNameAnswer && !document.getElementById("namePrompt").open) pendingNameAnswer();
}

document.getElementById("namePrompt").addEventListener("close", answerClosedPrompt);

// What the last call asked of the page besides showing the window: the name
// prompt, the print of the page as it now shows, or the end of the program.
function serveRequests(lesson, run) {
  const prompt = lesson.takePrompt();
  if (prompt) {
    askName(prompt, (name) => run(() => lesson.nameGiven(name)), () => run(() => lesson.nameCancelled()));
  }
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
