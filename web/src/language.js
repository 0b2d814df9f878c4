// The page's language: "?lang=" in its address first, then the reader's last choice, then
// Japanese, the program's own language.
const storageKey = 'helvarin.language';

export function chosenLanguage(languages) {
  const known = (name) => languages.some((language) => language.name === name);
  const asked = new URLSearchParams(window.location.search).get('lang');
  if (known(asked)) return asked;
  let remembered = null;
  try {
    remembered = window.localStorage.getItem(storageKey);
  } catch {
    // a browser that keeps nothing for pages opened from disk
  }
  return known(remembered) ? remembered : languages[0].name;
}

export function rememberLanguage(name) {
  try {
    window.localStorage.setItem(storageKey, name);
  } catch {
    // remembered for this page only
  }
  const address = new URL(window.location.href);
  if (address.searchParams.has('lang')) {
    address.searchParams.set('lang', name);
    try {
      window.history.replaceState(null, '', address);
    } catch {
      // an address the browser will not rewrite, such as some files opened from disk
    }
  }
}

// The decimal separator of the browser's language, which the page's numbers are typed and shown
// with, as the desktop's follow its locale.
export function decimalSeparator(language) {
  try {
    const parts = new Intl.NumberFormat(language).formatToParts(1.5);
    return parts.find((part) => part.type === 'decimal')?.value ?? '.';
  } catch {
    return '.';
  }
}
