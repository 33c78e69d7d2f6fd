// The player's progress, kept in the browser's own database for the site, which it is asked to keep for good rather
// than clear when space runs short. The page reads every record before the game starts (`wumbleSaves.ready`), so that
// the game finds its progress at once; each save is one transaction, so that a reload, a closed tab or a killed
// browser leaves the old record or the new one, never a part of either. Records are the game's own text; the game
// judges them, and asks for one it cannot understand to be set aside under a name of its own, as the next save of
// that record writes it.
'use strict';

const wumbleSaves = (() => {
  const databaseName = 'wumblecat';
  const table = 'stores';

  let database = null;
  const records = new Map();  // name -> the value as stored
  const toSetAside = new Map();  // name -> the damaged value that its next save keeps aside

  function request(asked) {
    return new Promise((resolve, reject) => {
      asked.onsuccess = () => resolve(asked.result);
      asked.onerror = () => reject(asked.error);
    });
  }

  function openDatabase() {
    const opening = indexedDB.open(databaseName, 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore(table);
    return request(opening);
  }

  async function readAll() {
    const kept = database.transaction(table).objectStore(table);
    const [names, values] = await Promise.all([request(kept.getAllKeys()), request(kept.getAll())]);
    names.forEach((name, i) => records.set(name, values[i]));
  }

  async function start() {
    try {
      database = await openDatabase();
      await readAll();
      // Once the progress is read, and only while it is not kept for good: a browser may ask its user each time.
      navigator.storage?.persisted?.().then(kept => kept || navigator.storage.persist()).catch(() => {});
    } catch (error) {
      database = null;
      console.warn('The progress cannot be kept in this browser, and lasts only while the page is open:', error);
    }
  }

  function asideName(name) {
    const taken = name => records.has(name);
    let aside = `${name}.damaged`;
    for (let number = 2; taken(aside); number++) aside = `${name}.damaged${number}`;
    return aside;
  }

  /// Reads every record again, as another page of the site may have saved since.
  async function reread() {
    if (database) await readAll();
  }

  /// Once every save asked for so far is kept or has failed: a new writing transaction waits for those before it.
  function settled() {
    if (!database) return Promise.resolve();
    return new Promise(resolve => {
      try {
        const transaction = database.transaction(table, 'readwrite');
        transaction.oncomplete = transaction.onabort = transaction.onerror = () => resolve();
      } catch {
        resolve();
      }
    });
  }

  return {
    ready: start(),
    reread,
    settled,

    /// The record's text as it was read or last saved, or null; a record that is not text reads as empty.
    read(name) {
      if (!records.has(name)) return null;
      const value = records.get(name);
      return typeof value === 'string' ? value : '';
    },

    setAside(name) {
      if (records.has(name)) toSetAside.set(name, records.get(name));
    },

    /// False when nothing can be kept. A save that the browser refuses later is reported, and the earlier one stands.
    write(name, text) {
      if (!database) return false;
      let transaction;
      try {
        transaction = database.transaction(table, 'readwrite', {durability: 'strict'});
      } catch (error) {
        console.warn(`Cannot save the progress ${name}:`, error);
        return false;
      }
      const kept = transaction.objectStore(table);
      const damaged = toSetAside.has(name) ? {aside: asideName(name), value: toSetAside.get(name)} : null;
      if (damaged) {
        kept.put(damaged.value, damaged.aside);
        records.set(damaged.aside, damaged.value);
        toSetAside.delete(name);
      }
      kept.put(text, name);
      records.set(name, text);
      transaction.oncomplete = () => {
        if (damaged) console.warn(`The saved progress ${name} could not be read; it is kept as ${damaged.aside}.`);
      };
      transaction.onabort = () => {
        console.warn(`Cannot save the progress ${name}:`, transaction.error);
        // The damaged record is still where it was, and the next save tries again to keep it.
        if (damaged) {
          records.delete(damaged.aside);
          toSetAside.set(name, damaged.value);
        }
      };
      return true;
    },
  };
})();
