// Runs inside throttle-yard.js before the game starts: the data folder on the page's storage.
// The page (index.html) sets Module up first; under node (the run checks) there is no storage
// and the data folder stays in memory.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  ENV['THROTTLE_YARD_DATA_DIR'] = '/data';
  FS.mkdir('/data');
  if (typeof indexedDB === 'undefined' || !Module['useStorage']) {
    if (Module['onStorage']) Module['onStorage'](false, 'no IndexedDB');
    return;
  }
  try {
    FS.mount(IDBFS, {}, '/data');
  } catch (e) {
    if (Module['onStorage']) Module['onStorage'](false, String(e));
    return;
  }
  addRunDependency('ty-storage');
  FS.syncfs(true, function (error) {
    Module['storageReady'] = !error;
    if (Module['onStorage']) Module['onStorage'](!error, error ? String(error) : '');
    removeRunDependency('ty-storage');
  });
});

// After each durable write: the data folder to IndexedDB. One sync at a time (IDBFS writes all
// changed files in one transaction); writes during a sync are taken by the next one.
(function () {
  var busy = false, again = false;
  Module['syncStorage'] = function () {
    if (!Module['storageReady']) return;
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (error) {
      busy = false;
      if (Module['onStorageSaved']) Module['onStorageSaved'](error ? String(error) : '');
      if (again) { again = false; Module['syncStorage'](); }
    });
  };
})();
