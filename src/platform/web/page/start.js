// Starts the game: checks that the browser can play it, fetches the unit files beside the page into the game's
// files, waits for the saved progress and the shell's unit, and then runs the game's program, while the other units
// are still read.
"use strict";

const units = ["shell", "game", "selection"];

const wumblePage = {
  showNotice(line) {
    const notice = document.getElementById("notice");
    notice.textContent = line;
    notice.hidden = false;
  },

  /// One line for a parent at the top of the page, while the game plays on beneath it; it takes no taps, and goes
  /// after a while.
  tell(line) {
    let lines = document.getElementById("for-parent");
    if (!lines) {
      lines = Object.assign(document.createElement("div"), {id: "for-parent"});
      document.body.append(lines);
    }
    const said = Object.assign(document.createElement("p"), {textContent: line});
    said.setAttribute("role", "status");
    lines.append(said);
    setTimeout(() => said.remove(), 20000);
  },

  /// The units whose files are still being read: the game waits for them before it reads them (page.cpp).
  unitsComing: new Set(units),
  unitsFolder: null,  // once the program has made its files
  unitsRead: new Map(),  // by name, the units read before that

  /// A unit file that the server lacks (`bytes` null) is left out, so that the game fails to load it as it would
  /// on a desktop. The game's files keep the bytes as they were read, which nothing else holds: a copy of 35 MB would
  /// take a good part of the game's start.
  keepUnit(name, bytes) {
    if (!this.unitsFolder) {
      this.unitsRead.set(name, bytes);
      return;
    }
    if (bytes) Module.FS.writeFile(`${this.unitsFolder}/${name}.unit`, bytes, {canOwn: true});
    this.unitsComing.delete(name);
  },
  makeUnitsFolder(folder) {
    Module.FS.mkdir(folder);
    this.unitsFolder = folder;
    for (const [name, bytes] of this.unitsRead) this.keepUnit(name, bytes);
    this.unitsRead.clear();
  },

  // Once the game has drawn its first picture (page.cpp).
  showView() {
    document.getElementById("canvas").classList.add("drawn");
    this.hasShownView();
  },
  hasShownView() {},

  // The game's view, made with the graphics that the game's own ask for (window.cpp and Emscripten's defaults; the
  // page's test holds the two alike), which then find it made. WebKit gives no frame after a new WebGL view until it
  // has composed the page anew, a good part of a second on a slow device: made while the units are read, that wait
  // comes before the game's first frame rather than after it, where the first picture would wait for it. The view
  // keeps its picture once shown, which the game's own do not ask for: a frame then draws only what changed
  // (window.cpp).
  viewGraphics: {alpha: false, depth: false, stencil: false, antialias: false, preserveDrawingBuffer: true},
  prepareView() {
    document.getElementById("canvas").getContext("webgl", this.viewGraphics);
  },

  // The workers that decode the game's pictures and sounds (decoders.cpp). The page starts them before the game's
  // program, which asks for one band decoder and one for sounds: the program's own start is one long task, and
  // WebKit loads a worker made in it only once it is over. Each has an address of its own (the offline worker
  // answers them by their path): WebKit gives a second worker of one address the first one's script without asking
  // the offline worker, and that worker then fetches its program from the network, which a kept game may not have.
  startedDecoders: [],
  decodersMade: 0,
  makeDecoder() {
    return new Worker(`decoder.js?${++this.decodersMade}`);
  },
  startDecoders() {
    this.startedDecoders = [this.makeDecoder(), this.makeDecoder()];
  },
  takeDecoder() {
    return this.startedDecoders.shift() ?? this.makeDecoder();
  },
};

// The smallest program that catches an exception in WebAssembly's own way, as the game's program does.
const catchingProgram = new Uint8Array([
  0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,  // the header
  0x01, 0x04, 0x01, 0x60, 0x00, 0x00,  // one type: no arguments, no result
  0x03, 0x02, 0x01, 0x00,  // one function of that type
  0x0a, 0x08, 0x01, 0x06, 0x00, 0x06, 0x40, 0x19, 0x0b, 0x0b,  // its body: try, catch all, end; end
]);

function canPlay() {
  if (typeof WebAssembly !== "object" || !WebAssembly.validate(catchingProgram)) return false;
  const probe = document.createElement("canvas");
  return Boolean(probe.getContext("webgl"));
}

// A kept build's copy of a file is read straight from its cache: through the offline worker, WebKit takes a second
// longer.
async function fetchKept(path, kept) {
  return (await kept?.match(new URL(path, document.baseURI).href)) ?? fetch(path);
}

// Null for a file that the server does not have.
async function fetchUnit(name, kept) {
  try {
    const reply = await fetchKept(`units/${name}.unit`, kept);
    return reply.ok ? new Uint8Array(await reply.arrayBuffer()) : null;
  } catch {
    return null;
  }
}

// The game's program, compiled while the units are read: asked for before them, it comes first. One that its host
// does not call a program is compiled from its bytes, since the compile as it arrives takes only what is called one.
async function compileProgram(kept) {
  const reply = await fetchKept("wumblecat.wasm", kept);
  if (!reply.ok) throw new Error(`the host answered ${reply.status}`);
  if (reply.headers.get("Content-Type") === "application/wasm") return WebAssembly.compileStreaming(reply);
  return WebAssembly.compile(await reply.arrayBuffer());
}

function cannotGoOn(file) {
  document.body.classList.add("cannot-play");
  wumblePage.showNotice(`The game's file ${file} is missing on the server or damaged: it cannot go on.`);
}

// Asked at once, before the site is kept for offline play (offline.js): a browser that cannot play needs none of it.
window.wumbleCanPlay = canPlay();

async function start() {
  if (!window.wumbleCanPlay) {
    document.body.classList.add("cannot-play");
    wumblePage.showNotice("This browser cannot play WumbleCat: it needs WebAssembly and WebGL, which it lacks or has turned off.");
    return;
  }
  const kept = await window.siteReady;  // Once the site is kept for offline play, where that is done.
  // Served as the game's program will be: by the build that the page plays.
  wumblePage.startDecoders();
  wumblePage.prepareView();
  const compiled = compileProgram(kept);
  compiled.catch(() => {});  // said once the program asks for it
  // The game starts with the shell's unit alone, which is all that the logo needs. WebKit's cache hands over one file
  // after another, and the game's 30 MB unit would hold back the program's script, and its bytes the first frames,
  // for a good part of the start: the other units are read once the game has shown its first picture.
  const readUnit = name => fetchUnit(name, kept).then(bytes => wumblePage.keepUnit(name, bytes));
  const shown = new Promise(resolve => { wumblePage.hasShownView = resolve; });
  for (const name of units.filter(name => name !== "shell")) shown.then(() => readUnit(name));
  // The progress is read before the game starts, which then finds it at once.
  // So is which of the site's pages plays it, where more than one is open.
  runProgram(compiled, Promise.all([readUnit("shell"), wumbleSaves.ready, wumbleClaim.ready]));
}

// The program starts once it is `ready`, made from `compiled` meanwhile.
function runProgram(compiled, ready) {
  window.Module = {
    canvas: document.getElementById("canvas"),
    preRun: [() => wumblePage.makeUnitsFolder("/units")],
    instantiateWasm(imports, take) {
      const made = compiled.then(module => WebAssembly.instantiate(module, imports));
      Promise.all([made, ready]).then(([instance]) => take(instance), error => {
        console.warn("The game's program cannot start:", error);
        cannotGoOn("wumblecat.wasm");
      });
      return {};
    },
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    onAbort: () => wumblePage.showNotice("The game has stopped with an error. Reload the page to start it again."),
  };
  const program = document.createElement("script");
  program.src = "wumblecat.js";
  // As the game itself reports a unit that it cannot load.
  program.onerror = () => cannotGoOn("wumblecat.js");
  document.body.appendChild(program);
}

// Once every script of the page has run, so that `siteReady` is there.
document.addEventListener("DOMContentLoaded", start);
