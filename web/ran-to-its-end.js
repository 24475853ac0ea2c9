// Appended to the lesson's module: it too says when it has run to its end.
ranToItsEnd();
