// The desktop's message boxes as one HTML dialog: a caption, the message, and OK. Messages
// queue, so that a run's overflow report comes before its fault or its undetermined figures;
// the dialog's data tell how many have been shown and how many wait, for the browser tests.
const queue = [];
let shown = 0;

function showNext() {
  const dialog = document.getElementById('MessageDialog');
  if (!dialog.open && queue.length > 0) {
    const { caption, text } = queue.shift();
    document.getElementById('MessageCaption').textContent = caption;
    document.getElementById('MessageText').textContent = text;
    dialog.dataset.shown = String(++shown);
    dialog.showModal();
  }
  dialog.dataset.waiting = String(queue.length);
}

export function initMessages() {
  document.getElementById('MessageDialog').addEventListener('close', showNext);
}

export function showMessage(caption, text) {
  queue.push({ caption, text });
  showNext();
}
