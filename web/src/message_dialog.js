// The desktop's message boxes as one HTML dialog: a caption, the message, and OK. Messages
// queue, so that a run's overflow report comes before its fault or its undetermined figures.
const queue = [];

function showNext() {
  const dialog = document.getElementById('MessageDialog');
  if (dialog.open || queue.length === 0) return;
  const { caption, text } = queue.shift();
  document.getElementById('MessageCaption').textContent = caption;
  document.getElementById('MessageText').textContent = text;
  dialog.showModal();
}

export function initMessages() {
  document.getElementById('MessageDialog').addEventListener('close', showNext);
}

export function showMessage(caption, text) {
  queue.push({ caption, text });
  showNext();
}
