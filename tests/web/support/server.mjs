// Serves a folder on a loopback port as a static host does, and can play a bad network: cut all at once, cut one
// file partway through, send a file slowly, or send its request on elsewhere. It counts what was asked for, and what
// it sent, and notes what was asked of it while it was cut.
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm',
};

export class StaticHost {
  /// `headers` go with every file.
  constructor(folder, {headers = {}} = {}) {
    this.folder = resolve(folder) + sep;
    this.headers = headers;
    this.requests = [];
    this.askedWhileCut = [];
    this.bytesSent = 0;
    this.isCut = false;
    this.partial = new Map();  // path -> bytes after which the connection drops
    this.slow = new Map();     // path -> milliseconds between chunks of 64 KiB
    this.redirects = new Map();  // path -> the address that it is sent on to
    this.sockets = new Set();
    this.server = createServer((request, response) => this.answer(request, response));
    this.server.on('connection', socket => {
      this.sockets.add(socket);
      socket.on('close', () => this.sockets.delete(socket));
    });
  }

  async start() {
    await new Promise(resolve => this.server.listen(0, '127.0.0.1', resolve));
    // Service workers need a secure context, which localhost is.
    this.address = `http://localhost:${this.server.address().port}/`;
    return this;
  }

  async stop() {
    for (const socket of this.sockets) socket.destroy();
    await new Promise(resolve => this.server.close(resolve));
  }

  cut() {
    this.isCut = true;
    for (const socket of this.sockets) socket.destroy();
  }

  restore() {
    this.isCut = false;
  }

  asked(path) {
    return this.requests.filter(asked => asked === path).length;
  }

  async answer(request, response) {
    let path = decodeURIComponent(new URL(request.url, 'http://host').pathname).slice(1);
    if (path === '' || path.endsWith('/')) path += 'index.html';
    if (this.isCut) {
      this.askedWhileCut.push(path);
      return request.socket.destroy();
    }
    this.requests.push(path);
    if (this.redirects.has(path)) {
      response.writeHead(302, {Location: this.redirects.get(path)}).end();
      return;
    }
    const file = normalize(join(this.folder, path));
    let body;
    try {
      if (!file.startsWith(this.folder)) throw new Error('outside');
      body = await readFile(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      ...this.headers,
      'Content-Type': types[extname(file)] ?? 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-cache',
    });
    const partial = this.partial.get(path);
    const pause = this.slow.get(path) ?? (partial ? 20 : 0);
    const chunk = 64 * 1024;
    for (let at = 0; at < body.length; at += chunk) {
      if (partial && at >= partial) return request.socket.destroy();
      if (this.isCut || request.socket.destroyed) return request.socket.destroy();
      response.write(body.subarray(at, at + chunk));
      this.bytesSent += Math.min(chunk, body.length - at);
      if (pause) await new Promise(resolve => setTimeout(resolve, pause));
    }
    response.end();
  }
}
