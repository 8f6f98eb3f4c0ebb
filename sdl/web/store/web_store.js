// The app's stores in the browser's IndexedDB, run inside the emscripten module (--pre-js):
// one record per store name in the database's one object store, its value the store's text
// (a JSON object of numbers, as in the desktop's file). All of it is read once, before the
// app starts; each save is one transaction, in the background: the app never waits for it.
// A save that fails is logged once and tried again, later and later, each time on a fresh
// connection (one the browser closed, with the site's data cleared, is never used again).
// A save looks at what is stored in its own transaction: a value another tab stored since
// this one read is kept over this tab's (two tabs opened before the first Start both stamp
// the first use, and the first to store it was the child's first use), and a record the
// app cannot read is replaced whole. A database of another shape is made the app's again,
// and what the app holds is saved again where the browser has lost it.
Module['colouringStore'] = (function () {
  var DATABASE = 'colouring-book';
  var RECORDS = 'stores';
  // As the desktop's store file: more than this is not the app's.
  var MAX_TEXT = 64 * 1024;
  // What a record of another kind reads as: bytes that hold no numbers.
  var UNUSABLE = 'not a store of this app';
  // The browser's storage can hang (a tab upgrading the database, a stuck disk).
  var WAIT_MS = 10000;
  // Where the app's first web builds kept the store: a file system's files in IndexedDB.
  var OLD_DATABASE = '/libsdl';
  var OLD_RECORDS = 'FILE_DATA';
  var OLD_FOLDER = '/libsdl/littlecolours/colouring-book/';

  var readFailure = null;
  var records = Object.create(null);  // name -> text, as read
  var saving = Object.create(null);   // name -> its saves
  var held = Object.create(null);     // name -> the text the app holds, as last heard

  function describe(error) {
    if (!error) {
      return 'unknown error';
    }
    if (error.name && error.message) {
      return error.name + ': ' + error.message;
    }
    return String(error.name || error);
  }

  function has(object, key) {
    return Object.prototype.hasOwnProperty.call(object, key);
  }

  // Settles as the promise made by start(resolve, reject, late) does, or fails after ms; a
  // result that comes later is handed to late (a connection to close).
  function within(ms, what, start) {
    return new Promise(function (resolve, reject) {
      var over = false;
      var timer = setTimeout(function () {
        over = true;
        reject(new Error('TimeoutError: the browser\'s storage did not answer (' + what + ')'));
      }, ms);
      start(function (value) {
        clearTimeout(timer);
        resolve(value);
      }, function (error) {
        clearTimeout(timer);
        reject(error);
      }, function () {
        return over;
      });
    });
  }

  // Whether a store is the app's own shape: records under keys of their own, no index.
  function ownShape(store) {
    return store.keyPath === null && !store.autoIncrement && store.indexNames.length === 0;
  }

  // In an upgrade: the one object store made, or one of another shape (another page's, a
  // later build's that this one was rolled back from) made again in the app's shape, every
  // record it held carried over under its key.
  function reshape(db, upgrade) {
    if (!db.objectStoreNames.contains(RECORDS)) {
      db.createObjectStore(RECORDS);
      return;
    }
    var old = upgrade.objectStore(RECORDS);
    if (ownShape(old)) {
      return;
    }
    var kept = [];
    var cursor = old.openCursor();
    cursor.onsuccess = function () {
      var at = cursor.result;
      if (at) {
        kept.push([at.primaryKey, at.value]);
        at.continue();
        return;
      }
      db.deleteObjectStore(RECORDS);
      var records = db.createObjectStore(RECORDS);
      kept.forEach(function (record) {
        records.put(record[1], record[0]);
      });
    };
  }

  // The database at whatever version it is (a later build's, after a rollback, is higher
  // than this one's); where it is not of the app's shape, it is brought back to it by an
  // upgrade to the next version. A repair that fails (full storage, say) changes nothing.
  function open() {
    return within(WAIT_MS, 'open', function (resolve, reject, late) {
      var repairs = 0;
      function attempt(version) {
        var request = version ? indexedDB.open(DATABASE, version) : indexedDB.open(DATABASE);
        request.onupgradeneeded = function () {
          reshape(request.result, request.transaction);
        };
        request.onsuccess = function () {
          var db = request.result;
          if (late()) {
            db.close();
            return;
          }
          var right;
          try {
            right = db.objectStoreNames.contains(RECORDS) &&
                    ownShape(db.transaction(RECORDS, 'readonly').objectStore(RECORDS));
          } catch (error) {
            db.close();
            reject(error);
            return;
          }
          if (!right) {
            db.close();
            // Another page may reshape it at the same time: a few tries.
            if (++repairs > 3) {
              reject(new Error('the database keeps another shape'));
            } else {
              attempt(db.version + 1);
            }
            return;
          }
          // A later build upgrading the database: this connection steps aside.
          db.onversionchange = function () {
            db.close();
          };
          resolve(db);
        };
        request.onerror = function () {
          // Another page's repair went past the version asked for.
          if (version && request.error && request.error.name === 'VersionError' && repairs <= 3) {
            attempt(0);
            return;
          }
          reject(request.error);
        };
      }
      attempt(0);
    });
  }

  // Runs use(db, resolve, reject) on a fresh connection, closed after.
  function withDatabase(what, use) {
    return open().then(function (db) {
      return within(WAIT_MS, what, function (resolve, reject) {
        use(db, resolve, reject);
      }).finally(function () {
        db.close();
      });
    });
  }

  function asText(value) {
    return typeof value === 'string' && value.length <= MAX_TEXT ? value : UNUSABLE;
  }

  function readAll(db, resolve, reject) {
    var found = Object.create(null);
    var transaction = db.transaction(RECORDS, 'readonly');
    var cursor = transaction.objectStore(RECORDS).openCursor();
    cursor.onsuccess = function () {
      var at = cursor.result;
      if (at) {
        if (typeof at.key === 'string') {
          found[at.key] = asText(at.value);
        }
        at.continue();
      }
    };
    transaction.oncomplete = function () {
      resolve(found);
    };
    transaction.onabort = function () {
      reject(transaction.error);
    };
  }

  // The store files the first web builds left, as name -> text; none when that database is
  // not there (it is not made by looking).
  function readOld() {
    return within(WAIT_MS, 'the old store', function (resolve, reject, late) {
      var absent = false;
      var request = indexedDB.open(OLD_DATABASE);
      request.onupgradeneeded = function () {
        absent = true;
        request.transaction.abort();
      };
      request.onerror = function () {
        if (absent) {
          resolve(Object.create(null));
        } else {
          reject(request.error);
        }
      };
      request.onsuccess = function () {
        var db = request.result;
        var found = Object.create(null);
        if (late() || !db.objectStoreNames.contains(OLD_RECORDS)) {
          db.close();
          resolve(found);
          return;
        }
        var transaction = db.transaction(OLD_RECORDS, 'readonly');
        var cursor = transaction.objectStore(OLD_RECORDS).openCursor();
        cursor.onsuccess = function () {
          var at = cursor.result;
          if (!at) {
            return;
          }
          var key = at.key;
          var contents = at.value && at.value.contents;
          if (typeof key === 'string' && key.indexOf(OLD_FOLDER) === 0 && /\.json$/.test(key) &&
              contents instanceof Uint8Array) {
            try {
              var name = decodeURIComponent(key.slice(OLD_FOLDER.length, -'.json'.length));
              found[name] = asText(new TextDecoder().decode(contents));
            } catch (error) {
              // not one of the app's names
            }
          }
          at.continue();
        };
        transaction.oncomplete = function () {
          db.close();
          resolve(found);
        };
        transaction.onabort = function () {
          db.close();
          reject(transaction.error);
        };
      };
    });
  }

  // A store text's finite numbers by key; none for anything else.
  function numbers(text) {
    var found = Object.create(null);
    if (typeof text !== 'string' || text.length > MAX_TEXT) {
      return found;
    }
    var parsed;
    try {
      parsed = JSON.parse(text);
    } catch (error) {
      return found;
    }
    if (parsed && typeof parsed === 'object' && !Array.isArray(parsed)) {
      Object.keys(parsed).forEach(function (key) {
        if (typeof parsed[key] === 'number' && isFinite(parsed[key])) {
          found[key] = parsed[key];
        }
      });
    }
    return found;
  }

  // Whether the app's own decoder takes text as a store: the page's JSON.parse takes more
  // (a lone surrogate in a key, say), and what the app cannot read must not live on.
  function appReads(text) {
    var readable = Module['_colouring_store_readable'];
    if (typeof readable !== 'function') {
      return true;  // the app is not there to ask: the page's parser decides alone
    }
    try {
      return readable(stringToNewUTF8(text)) !== 0;
    } catch (error) {
      return true;
    }
  }

  // The numbers of a stored record as the app reads them: none from a record it cannot read,
  // which a save then replaces whole, as the desktop replaces such a file.
  function readableNumbers(text) {
    return typeof text === 'string' && text.length <= MAX_TEXT && appReads(text) ?
        numbers(text) : Object.create(null);
  }

  // What a save of text stores over stored, this tab having read base: its values, but
  // where another tab stored a value since, that one, and any values only that tab has.
  function merge(stored, base, text) {
    var theirs = readableNumbers(stored);
    var read = readableNumbers(base);
    var mine = numbers(text);
    var merged = Object.create(null);
    var changed = false;
    Object.keys(theirs).forEach(function (key) {
      if (!has(mine, key)) {
        merged[key] = theirs[key];
        changed = true;
      }
    });
    Object.keys(mine).forEach(function (key) {
      var since = has(theirs, key) && (!has(read, key) || theirs[key] !== read[key]);
      merged[key] = since ? theirs[key] : mine[key];
      changed = changed || merged[key] !== mine[key];
    });
    return changed ? JSON.stringify(merged) : text;
  }

  function write(name, base, text) {
    return withDatabase('save', function (db, resolve, reject) {
      var transaction = db.transaction(RECORDS, 'readwrite');
      var store = transaction.objectStore(RECORDS);
      var stored = text;
      var get = store.get(name);
      get.onsuccess = function () {
        stored = merge(get.result, base, text);
        store.put(stored, name);
      };
      transaction.oncomplete = function () {
        resolve(stored);
      };
      transaction.onabort = function () {
        reject(transaction.error);
      };
    });
  }

  function savesOf(name) {
    if (!has(saving, name)) {
      saving[name] = {
        base: has(records, name) ? records[name] : null,  // what is stored, as last known
        pending: null,   // the newest text not yet stored
        running: false,
        retry: 0,
        failures: 0,     // in a row
        settled: 0,      // saves finished with nothing newer waiting
        stored: null,    // what the last of them left stored
      };
    }
    return saving[name];
  }

  function attempt(name) {
    var saves = savesOf(name);
    var text = saves.pending;
    saves.pending = null;
    saves.running = true;
    var done = Promise.resolve().then(function () {
      return write(name, saves.base, text);
    });
    done.then(function (stored) {
      saves.running = false;
      saves.base = stored;
      Module['colouringSaves'] += 1;
      if (saves.failures > 0) {
        console.info('colouring-book: the store is saved');
      }
      saves.failures = 0;
      if (saves.pending !== null) {
        attempt(name);
        return;
      }
      saves.stored = stored;
      saves.settled += 1;
      held[name] = stored;
    }, function (error) {
      saves.running = false;
      if (saves.pending === null) {
        saves.pending = text;
      }
      saves.failures += 1;
      if (saves.failures === 1) {
        console.error('colouring-book: cannot save the store in the browser (' + describe(error) +
                      '); trying again');
      }
      saves.retry = setTimeout(function () {
        saves.retry = 0;
        attempt(name);
      }, Math.min(30000, 500 * Math.pow(2, saves.failures)));
    });
  }

  function save(name, text) {
    var saves = savesOf(name);
    saves.pending = text;
    held[name] = text;
    if (!saves.running && !saves.retry) {
      attempt(name);
    }
  }

  // The browser may clear the site's storage under the running app (eviction, a parent
  // clearing the site's data): what the app holds and the record no longer has is saved
  // again. Looked at when the page is shown again and whenever the app flushes with nothing
  // new; a save on its way stores it all anyway.
  function recheck(name) {
    var saves = savesOf(name);
    if (readFailure !== null || !has(held, name) || saves.running || saves.retry ||
        saves.pending !== null) {
      return;
    }
    var text = held[name];
    var mine = numbers(text);
    if (Object.keys(mine).length === 0) {
      return;
    }
    withDatabase('check', function (db, resolve, reject) {
      var lost = false;
      var transaction = db.transaction(RECORDS, 'readonly');
      var get = transaction.objectStore(RECORDS).get(name);
      get.onsuccess = function () {
        var stored = readableNumbers(get.result);
        lost = Object.keys(mine).some(function (key) {
          return !has(stored, key);
        });
      };
      transaction.oncomplete = function () {
        resolve(lost);
      };
      transaction.onabort = function () {
        reject(transaction.error);
      };
    }).then(function (lost) {
      if (lost && held[name] === text && !saves.running && saves.pending === null) {
        console.warn('colouring-book: the browser lost the saved store; saving it again');
        save(name, text);
      }
    }, function () {
      // Storage that cannot be looked at now is looked at again next time; saves log theirs.
    });
  }

  Module['colouringWhenShown'](function () {
    Object.keys(held).forEach(recheck);
  });

  function read() {
    return Promise.resolve().then(function () {
      return withDatabase('read', readAll);
    }).then(function (found) {
      if (Object.keys(found).length > 0) {
        return found;
      }
      // Nothing stored yet: perhaps by a first web build, whose store is carried over.
      return readOld().then(function (old) {
        Object.keys(old).forEach(function (name) {
          records[name] = old[name];
          save(name, old[name]);
        });
        return old;
      });
    }).then(function (found) {
      Object.keys(found).forEach(function (name) {
        records[name] = found[name];
      });
    }, function (error) {
      readFailure = describe(error);
      console.error('colouring-book: cannot read the saved store: ' + readFailure);
    });
  }

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    addRunDependency('colouring-store');
    read().then(function () {
      removeRunDependency('colouring-store');
    });
  });

  return {
    'readFailure': function () {
      return readFailure;
    },
    'read': function (name) {
      return has(records, name) ? records[name] : null;
    },
    'save': save,
    'check': function (name, text) {
      held[name] = text;
      recheck(name);
    },
    'saves': function (name) {
      return savesOf(name).settled;
    },
    'saved': function (name) {
      return savesOf(name).stored;
    },
    'failing': function (name) {
      return savesOf(name).failures > 0;
    },
  };
})();
// Saves that reached IndexedDB, for those who wait for them.
Module['colouringSaves'] = 0;
