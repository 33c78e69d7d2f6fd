// The player's progress, kept in the browser's own database for the site. The page reads every record before the game
// starts (`wumbleSaves.ready`), so that the game finds its progress at once; each save is one transaction, so that a
// reload, a closed tab or a killed browser leaves the old record or the new one, never a part of either. Records are
// the game's own text; the game judges them, and asks for one it cannot understand, whole or in part, to be set aside
// under a name of its own, as the next save of that record writes it. Where nothing can be kept, the game plays on,
// and one line tells a parent so.
'use strict';

const wumbleSaves = (() => {
  const databaseName = 'wumblecat';
  const table = 'stores';

  const patience = 4000;  // ms that the game waits for the database before it plays without it

  let database = null;
  let parentIsTold = false;
  const records = new Map();  // name -> the value as stored
  const toSetAside = new Map();  // name -> the damaged value that its next save keeps aside

  function request(asked) {
    return new Promise((resolve, reject) => {
      asked.onsuccess = () => resolve(asked.result);
      asked.onerror = () => reject(asked.error);
    });
  }

  // A database that a newer build has left at a later version is opened as it stands, as long as it holds the
  // records: they are the game's own text, which the game judges as ever.
  async function openDatabase() {
    let opened;
    try {
      opened = await openAt(1);
    } catch (error) {
      if (error?.name !== 'VersionError') throw error;
      opened = await openAt();
    }
    if (!opened.objectStoreNames.contains(table)) {
      opened.close();
      throw new Error(`the database is at version ${opened.version}, which keeps the progress elsewhere`);
    }
    return opened;
  }

  function openAt(version) {
    const opening = version ? indexedDB.open(databaseName, version) : indexedDB.open(databaseName);
    opening.onupgradeneeded = () => opening.result.createObjectStore(table);
    opening.onblocked = () => console.warn('The progress waits for another page of the game to let go of it.');
    return request(opening);
  }

  async function readAll(opened) {
    const kept = opened.transaction(table).objectStore(table);
    const [names, values] = await Promise.all([request(kept.getAllKeys()), request(kept.getAll())]);
    return names.map((name, i) => [name, values[i]]);
  }

  function patienceRunsOut() {
    return new Promise((resolve, reject) => setTimeout(
      () => reject(new Error(`the browser's database did not answer in ${patience / 1000} seconds`)), patience));
  }

  // The game starts once the progress is read, or without it once the database has kept it waiting too long: then
  // nothing is saved, since a save of the new player's progress would overwrite the player's own.
  async function start() {
    const reading = (async () => {
      const opened = await openDatabase();
      return {opened, read: await readAll(opened)};
    })();
    try {
      const {opened, read} = await Promise.race([reading, patienceRunsOut()]);
      read.forEach(([name, value]) => records.set(name, value));
      database = opened;
      // Another page that asks for a newer database waits until this one lets go.
      database.onversionchange = () => {
        database.close();
        database = null;
        cannotKeep(new Error('another page of the game has taken over the database'));
      };
    } catch (error) {
      reading.then(({opened}) => opened.close(), () => {});
      cannotKeep(error);
    }
  }

  // On the console for whoever looks, and once in a line on the page for a parent.
  function cannotKeep(error) {
    console.warn('The progress cannot be kept in this browser, and lasts only while the page is open:', error);
    if (parentIsTold) return;
    parentIsTold = true;
    const line = 'This browser keeps no progress now: the game plays on, but forgets it once closed.';
    const tell = () => wumblePage.tell(line);
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', tell, {once: true});
    else tell();
  }

  function asideName(name) {
    const taken = name => records.has(name);
    let aside = `${name}.damaged`;
    for (let number = 2; taken(aside); number++) aside = `${name}.damaged${number}`;
    return aside;
  }

  /// Reads every record again, as another page of the site may have saved since.
  async function reread() {
    if (database) (await readAll(database)).forEach(([name, value]) => records.set(name, value));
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
      if (!database) return false;  // as a parent has been told
      let transaction;
      try {
        transaction = database.transaction(table, 'readwrite', {durability: 'strict'});
      } catch (error) {
        cannotKeep(error);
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
        if (damaged) console.warn(`The saved progress ${name} could not all be read; it is kept as ${damaged.aside}.`);
      };
      transaction.onabort = () => {
        cannotKeep(transaction.error);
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
