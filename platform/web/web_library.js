// The page's side of the web backend: canvas, input queue, Web Audio, the turn-giving yield.
// The page (index.html) owns the elements; Module.rochadixPage is set up by it.
mergeInto(LibraryManager.library, {
  web_open_page: function() {
    Module.rochadixPage.open();
  },
  web_next_event: function() {
    var queue = Module.rochadixPage.events;
    return queue.length ? queue.shift() : -1;
  },
  web_next_typed: function() {
    var queue = Module.rochadixPage.typed;
    return queue.length ? queue.shift() : -1;
  },
  // The game's bytes as they are (code page 437), one character each.
  web_keep_game: function(pgn, length) {
    var text = '';
    for (var i = 0; i < length; i++) text += String.fromCharCode(HEAPU8[pgn + i]);
    Module.rochadixPage.keepGame(text);
  },
  web_present: function(rgba) {
    var page = Module.rochadixPage;
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4);
    page.screen.putImageData(new ImageData(pixels, 640, 480), 0, 0);
    page.draw();
  },
  web_show_pointer: function(rgba, x, y) {
    var page = Module.rochadixPage;
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, 16 * 16 * 4);
    page.pointer.clearRect(0, 0, 640, 480);
    page.pointer.putImageData(new ImageData(new Uint8ClampedArray(pixels), 16, 16), x, y);
    page.draw();
  },
  web_hide_pointer: function() {
    Module.rochadixPage.pointer.clearRect(0, 0, 640, 480);
    Module.rochadixPage.draw();
  },
  // A message to itself comes back as the next task: unlike a timer it is never stretched to
  // 4 ms, yet the browser may draw and take input before it. Woken as a user callback, the
  // program may end inside it (exit, or main returning) and the page hears of it.
  web_yield__deps: ['$callUserCallback'],
  web_yield: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      var channel = Module.rochadixPage.turn;
      channel.port1.onmessage = function() { callUserCallback(wakeUp); };
      channel.port2.postMessage(0);
    });
  },
  // fsync writes the user's folder through to IndexedDB, in turn with the page's own writes,
  // and wakes the program as a user callback (as web_yield does).
  fd_sync__deps: ['$callUserCallback', '$SYSCALLS'],
  fd_sync: function(fd) {
    try {
      SYSCALLS.getStreamFromFD(fd);
    } catch (e) {
      if (!(e instanceof FS.ErrnoError)) throw e;
      return e.errno;
    }
    return Asyncify.handleSleep(function(wakeUp) {
      Module.rochadixPage.persist(function(stored) {
        callUserCallback(function() { wakeUp(stored ? 0 : {{{ cDefine('EIO') }}}); });
      });
    });
  },
  web_thinking: function(on) {
    Module.rochadixPage.thinking = !!on;
  },
  web_sound: function(hertz) {
    Module.rochadixPage.sound(hertz);
  },
  web_delay_sound: function(milliseconds) {
    Module.rochadixPage.soundDelay(milliseconds);
  },
  // The browser lets a page write the desktop's clipboard only just after a key and on a
  // secure page (https, localhost); the page's own copy serves where it does not.
  web_copy_text: function(utf8) {
    var text = UTF8ToString(utf8);
    Module.rochadixPage.clipboard = text;
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch(function() {});
    }
  },
  web_clipboard_text: function() {
    return allocateUTF8(Module.rochadixPage.clipboard);
  },
  web_bell: function() {
    Module.rochadixPage.bell();
  },
});
