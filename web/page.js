// The page around the browser build: loading progress, the checks that come before the game
// (WebGL 2, storage), portrait and background handling, sound and fullscreen on the first
// gesture, and a small read-only window onto the game for the page's tests (window.ty).
'use strict';

(function () {
  var $ = function (id) { return document.getElementById(id); };
  var params = new URLSearchParams(location.search);
  var times = { firstFrame: null, mainMenu: null };
  var game = { started: false, ended: false, paused: false };
  var otherTab = false;

  function showMessage(title, text) {
    var m = $('message');
    m.querySelector('h1').textContent = title;
    m.querySelector('p').textContent = text;
    m.hidden = false;
    $('loading').hidden = true;
  }
  var noticeTimer = 0;
  function showNotice(text, seconds) {
    var n = $('notice');
    n.textContent = text;
    n.hidden = false;
    clearTimeout(noticeTimer);
    if (seconds) noticeTimer = setTimeout(function () { n.hidden = true; }, seconds * 1000);
  }
  function setProgress(fraction, text) {
    $('bar').firstElementChild.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
    if (text !== undefined) $('status').textContent = text;
  }

  // --- before anything loads ---------------------------------------------------------------
  function hasWebGL2() {
    if (params.get('nowebgl2') === '1') return false;  // the tests' way to see the message
    try {
      var c = document.createElement('canvas');
      return !!(window.WebGL2RenderingContext && c.getContext('webgl2'));
    } catch (e) {
      return false;
    }
  }

  // Whether IndexedDB opens here (private windows and locked-down browsers may refuse it).
  function probeStorage(done) {
    if (params.get('nostorage') === '1' || !window.indexedDB) return done(false);
    var finished = false;
    var finish = function (ok) { if (!finished) { finished = true; done(ok); } };
    try {
      var request = indexedDB.open('throttle-yard-probe');
      request.onsuccess = function () { request.result.close(); finish(true); };
      request.onerror = function () { finish(false); };
      request.onblocked = function () { finish(false); };
      setTimeout(function () { finish(false); }, 3000);
    } catch (e) {
      finish(false);
    }
  }

  // A phone draws at most twice its CSS pixels: a 3x screen would cost more than twice the fill
  // for a picture few could tell apart.
  var realRatio = window.devicePixelRatio || 1;
  try {
    Object.defineProperty(window, 'devicePixelRatio', {
      configurable: true,
      get: function () { return Math.min(realRatio, 2); }
    });
  } catch (e) { /* the browser keeps its own ratio */ }

  // --- the game ------------------------------------------------------------------------------
  function portrait() { return window.innerHeight > window.innerWidth; }
  function background() {
    if (game.started && !game.ended && window.Module && Module._ty_web_background)
      Module._ty_web_background();
  }
  function fitOrientation() {
    var turned = portrait();
    $('portrait').hidden = !turned || !game.started || game.ended;
    if (turned) background();
  }
  window.addEventListener('resize', fitOrientation);
  window.addEventListener('orientationchange', fitOrientation);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') background();
  });
  window.addEventListener('blur', background);
  window.addEventListener('pagehide', background);

  // Sound may start only after a gesture; fullscreen too, where the browser allows it.
  var gestured = false;
  function onGesture() {
    var ctx = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
    if (gestured) return;
    gestured = true;
    var root = document.documentElement;
    var wantsFullscreen = params.get('fullscreen') !== '0' && matchMedia('(pointer: coarse)').matches;
    if (wantsFullscreen && root.requestFullscreen && !document.fullscreenElement) {
      root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
        if (screen.orientation && screen.orientation.lock)
          screen.orientation.lock('landscape').catch(function () {});
      }).catch(function () {});
    }
  }
  ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, onGesture, true);
  });

  function startGame(storage) {
    // ?verify=NN rides level NN's stored run again without drawing and prints how it ends;
    // ?benchmark=NN plays it as fast as the browser allows and prints the frame rate.
    var verify = params.get('verify'), benchmark = params.get('benchmark');
    var args = [];
    var run = verify !== null ? verify : benchmark;
    if (run !== null) {
      if (!/^[0-9]{2}$/.test(run)) return showMessage('No such run', 'verify=NN and benchmark=NN name a level.');
      var file = '/content/runs/level-' + run + '.tyrun';
      args = verify !== null ? ['--headless', '--no-save', '--verify', file] : ['--replay', file, '--benchmark'];
      verify = run;
    }
    var lines = [];
    window.Module = {
      canvas: $('canvas'),
      arguments: args,
      useStorage: storage && verify === null,
      print: function (text) {
        lines.push(text);
        if (verify !== null) { $('verify').textContent += text + '\n'; }
        console.log(text);
      },
      printErr: function (text) { console.warn(text); },
      setStatus: function (text) {
        var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
        if (m) setProgress(0.05 + 0.9 * (+m[1] / +m[2]), 'Loading…');
        else if (text) setProgress(0.95, 'Starting…');
      },
      onStorage: function (ok, detail) {
        if (!ok && storage) showNotice('Progress cannot be saved in this browser: playing without saving.', 8);
      },
      onStorageSaved: function (error) {
        if (error) showNotice('Progress could not be saved (storage full?).', 6);
      },
      onGameStarted: function () {
        game.started = true;
        $('loading').hidden = true;
        fitOrientation();
        $('canvas').focus();
      },
      onFirstFrame: function () { times.firstFrame = performance.now(); },
      onGameEnded: function () {
        game.ended = true;
        if (benchmark !== null) { window.ty.verified = lines.slice(); $('verify').hidden = false; return; }
        $('portrait').hidden = true;
        showMessage('Thanks for playing', 'Reload the page to play again.');
      },
      onAbort: function (what) {
        game.ended = true;
        showMessage('The game stopped', String(what || 'An error stopped the game.') + ' Reload the page to try again.');
      },
      postRun: [function () {
        if (verify !== null && benchmark === null) { window.ty.verified = lines.slice(); $('verify').hidden = false; }
      }],
    };
    if (otherTab)
      showNotice('The game is open in another tab: this one does not save.', 10);
    else if (!storage && verify === null)
      showNotice('Progress cannot be saved in this browser: playing without saving.', 8);
    var script = document.createElement('script');
    script.src = 'throttle-yard.js';
    script.async = true;
    script.onerror = function () { showMessage('The game could not load', 'Check the connection and reload the page.'); };
    document.body.appendChild(script);
    setProgress(0.05, 'Loading…');
    watchMainMenu();
  }

  function value(name) {
    if (!window.Module || !Module._ty_web_value || !game.started || game.ended) return null;
    try {
      return JSON.parse(Module.ccall('ty_web_value', 'string', ['string'], [name]));
    } catch (e) {
      return null;
    }
  }
  // The main menu's time: the first frame whose menu state reads MainMenu.
  function watchMainMenu() {
    var tick = function () {
      if (value('menuState') === 'MainMenu') { times.mainMenu = performance.now(); return; }
      if (!game.ended) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  }

  // Read-only, for the tests and for anyone curious in the console.
  window.ty = {
    times: times,
    game: game,
    value: value,
    // The centre of an on-screen control in CSS pixels, or null when it is not shown.
    control: function (path) {
      if (!window.Module || !Module._ty_web_control || !game.started) return null;
      var at = JSON.parse(Module.ccall('ty_web_control', 'string', ['string'], [path]));
      if (!at) return null;
      var c = $('canvas'), r = c.getBoundingClientRect();
      return [r.left + at[0] * r.width / c.width, r.top + at[1] * r.height / c.height];
    },
    verified: null,
  };

  if (!hasWebGL2()) {
    showMessage('This browser cannot show the game',
      'Throttle Yard needs WebGL 2. Turn on hardware acceleration, or try a current browser.');
    return;
  }
  // One tab at a time saves (the desktop game's folder lock): a second tab would write its own
  // stale view of the progress over the first one's. It plays without saving and says so.
  function holdStorage(done) {
    if (!navigator.locks || params.get('verify') !== null || params.get('benchmark') !== null)
      return done(true);
    navigator.locks.request('throttle-yard-progress', { ifAvailable: true }, function (lock) {
      done(!!lock);
      return lock ? new Promise(function () {}) : null;  // held for the page's life
    }).catch(function () { done(true); });
  }
  holdStorage(function (mine) {
    if (!mine) {
      otherTab = true;
      return startGame(false);
    }
    probeStorage(startGame);
  });
})();
