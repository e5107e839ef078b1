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
  web_present: function(rgba) {
    var page = Module.rochadixPage;
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4);
    page.screen.putImageData(new ImageData(pixels, 640, 480), 0, 0);
  },
  web_show_pointer: function(rgba, x, y) {
    var page = Module.rochadixPage;
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, 16 * 16 * 4);
    page.pointer.clearRect(0, 0, 640, 480);
    page.pointer.putImageData(new ImageData(new Uint8ClampedArray(pixels), 16, 16), x, y);
  },
  web_hide_pointer: function() {
    Module.rochadixPage.pointer.clearRect(0, 0, 640, 480);
  },
  // A message to itself comes back as the next task: unlike a timer it is never stretched to
  // 4 ms, yet the browser may draw and take input before it.
  web_yield: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      var channel = Module.rochadixPage.turn;
      channel.port1.onmessage = function() { wakeUp(); };
      channel.port2.postMessage(0);
    });
  },
  web_sound: function(hertz) {
    Module.rochadixPage.sound(hertz);
  },
  web_delay_sound: function(milliseconds) {
    Module.rochadixPage.soundDelay(milliseconds);
  },
  web_bell: function() {
    Module.rochadixPage.bell();
  },
});
