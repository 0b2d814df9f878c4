// The notebook kept in the browser's IndexedDB as it changes, one record a tab, so that a reload
// or a crash loses nothing and two tabs never write over each other's runs. A tab knows its own
// record by an id in sessionStorage and holds a Web Lock by that id while it is open, as the
// desktop holds a lock on its autosave file: a record whose lock nobody holds is a closed tab's.
const databaseName = 'helvarin';
const storeName = 'notebooks';
const tabKey = 'helvarinNotebookTab';

function done(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

const lockName = (tab) => `helvarin-notebook-${tab}`;

// Holds the tab's lock for as long as the page lives; false when another page holds it. A
// reloaded page waits for its earlier self to let go; a duplicated tab, which copies the
// sessionStorage, finds its id held and takes another.
function holdTab(tab, wait) {
  return new Promise((resolve) => {
    navigator.locks.request(lockName(tab), { ifAvailable: !wait }, (lock) => {
      resolve(lock !== null);
      return lock ? new Promise(() => {}) : undefined;
    });
  });
}

const newTabId = () => `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 10)}`;

async function ownTab() {
  const reloaded = performance.getEntriesByType('navigation')[0]?.type === 'reload';
  let tab = sessionStorage.getItem(tabKey);
  if (!tab || !(await holdTab(tab, reloaded))) {
    do tab = newTabId(); while (!(await holdTab(tab, false)));
    sessionStorage.setItem(tabKey, tab);
  }
  return tab;
}

export class NotebookKeeping {
  static async open() {
    const opening = indexedDB.open(databaseName, 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore(storeName, { keyPath: 'tab' });
    const database = await done(opening);
    return new NotebookKeeping(database, await ownTab());
  }

  constructor(database, tab) {
    this.database = database;
    this.tab = tab;
    this.writes = 0;
  }

  store(mode) {
    return this.database.transaction(storeName, mode).objectStore(storeName);
  }

  // This tab's notebook: its file text, the text of the file it was last opened from or saved
  // to, and how many runs no file holds. Writes complete in the order they are made.
  keep(state) {
    return this.put({ tab: this.tab, file: state.file, saved: state.saved, unsavedRuns: state.unsavedRuns });
  }

  // A notebook the user chose not to save, left for a later opening of the page to offer.
  keepAside(state) {
    return this.put({ tab: `aside-${newTabId()}`, file: state.file, saved: state.saved, unsavedRuns: state.unsavedRuns });
  }

  async put(record) {
    await done(this.store('readwrite').put({ ...record, updated: Date.now() }));
    this.writes += 1;
  }

  async own() {
    return done(this.store('readonly').get(this.tab));
  }

  // The records of closed tabs and of notebooks kept aside; those whose runs are all in a file
  // are let go.
  async left() {
    const held = new Set(((await navigator.locks.query()).held ?? []).map((lock) => lock.name));
    const records = await done(this.store('readonly').getAll());
    const left = [];
    for (const record of records) {
      if (record.tab === this.tab || held.has(lockName(record.tab))) continue;
      if (record.unsavedRuns > 0) left.push(record);
      else await this.forget(record);
    }
    return left;
  }

  forget(record) {
    return done(this.store('readwrite').delete(record.tab));
  }
}
