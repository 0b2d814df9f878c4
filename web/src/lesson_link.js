// The lesson in the page's address: its fragment holds the inputs, the language and whether the
// figures are hidden, read and written by the core, so that copying the address shares the
// lesson and opening it restores it.
export function readLessonLink(ask) {
  return ask({ call: 'readLink', fragment: window.location.hash.replace(/^#/, '') });
}

export function showInAddress(ask, lesson) {
  const { fragment } = ask({ call: 'link', ...lesson });
  try {
    window.history.replaceState(null, '', `#${fragment}`);
  } catch {
    // an address the browser will not rewrite, such as some files opened from disk
  }
}

// Another fragment typed into the address bar opens that lesson, as a new link would.
export function reopenOnNewLink() {
  window.addEventListener('hashchange', () => window.location.reload());
}
