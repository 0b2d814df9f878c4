// Which view the page shows, kept as "view=analysis" in the address's fragment beside whatever
// else the fragment holds; the classic window, the page's first view, needs no key.
const key = 'view';
export const views = ['classic', 'analysis'];

const fragment = () => new URLSearchParams(window.location.hash.slice(1));

export function viewInAddress() {
  const view = fragment().get(key);
  return views.includes(view) ? view : views[0];
}

export function putViewInAddress(view) {
  const keys = fragment();
  if (view === views[0]) keys.delete(key);
  else keys.set(key, view);
  const hash = keys.toString();
  window.location.hash = hash ? `#${hash}` : '';
}
