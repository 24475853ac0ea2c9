"use strict";
// The language the page speaks, and its texts in it. The build writes this
// script into the page itself, after the catalogues, so that it runs before
// every file of the page and cannot fail to arrive on its own: a message of
// a file that failed speaks the page's language too. The page's own texts,
// like the window's, are written in Japanese, the source language.

const kPageTexts = JSON.parse(document.getElementById("pageTexts").textContent);

// A browser's language tag or a locale name as the catalogues name
// languages: "en-GB" as "en_GB".
function catalogueName(tag) {
  const [language, region] = tag.split(/[.@]/)[0].split(/[-_]/);
  return region ? `${language.toLowerCase()}_${region.toUpperCase()}` : language.toLowerCase();
}

// The catalogue among the spoken ones that serves a language tag: its
// region's before its language's; null where none does.
function spokenName(tag, spoken) {
  const name = catalogueName(tag);
  return [name, name.split("_")[0]].find((candidate) => spoken.includes(candidate)) ?? null;
}

// The first of the preferred languages that the page speaks, else the source
// language, as the desktop's lesson::ChooseLanguage chooses from the user's
// locale.
function chooseLanguage(preferred, spoken) {
  for (const tag of preferred) {
    const found = spokenName(tag, spoken);
    if (found) return found;
  }
  return kPageTexts.source;
}

// The address's ?lang= where the page speaks it (the pseudo-language only so),
// else the browser's languages. The choice lives in the address, so that a
// reload and a link handed out keep it, with a figure's fragment after it.
const pageLanguage = (() => {
  const asked = new URLSearchParams(location.search).get("lang");
  return (asked && spokenName(asked, [...kPageTexts.shipped, kPageTexts.pseudo])) ||
    chooseLanguage(navigator.languages, kPageTexts.shipped);
})();

// The source text in the page's language, with %1, %2, ... replaced by the
// values in their order.
function tr(text, ...values) {
  const translated = kPageTexts.texts[pageLanguage]?.[text] ?? text;
  return translated.replace(/%([1-9])/g, (place, number) => String(values[number - 1] ?? place));
}

// The page's own texts, which the build wrote in the source language, in the
// page's language: every text of the markup is one source text whole.
function showMarkupInLanguage() {
  document.documentElement.lang = pageLanguage.replace("_", "-");
  const walker = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_TEXT, {
    acceptNode: (node) => node.parentElement.closest("script, style") ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT,
  });
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const text = node.data.trim();
    const translated = text && tr(text);
    if (translated && translated !== text) node.data = node.data.replace(text, translated);
  }
}

document.addEventListener("DOMContentLoaded", showMarkupInLanguage, {once: true});
