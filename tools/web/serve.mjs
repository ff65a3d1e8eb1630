// Serves the browser build: node tools/web/serve.mjs FOLDER [PORT] [--lan]
// Only the files at the top of FOLDER are served; a file with a ".gz" twin is sent compressed to
// browsers that accept it. Every answer carries a strong ETag and Last-Modified, so a second
// visit asks again and gets "304 Not Modified"; the files named after their contents
// (zbirko.HASH.wasm) are cached for a year without asking. Port 0 (the default) takes a free
// one. It listens on 127.0.0.1, or with --lan on every interface, and prints the addresses
// (with --lan also a QR code of the first, when qrencode is installed).
import { createServer } from "node:http";
import { createHash } from "node:crypto";
import { spawnSync } from "node:child_process";
import { networkInterfaces } from "node:os";
import { readFile, stat } from "node:fs/promises";
import { basename, extname, join, resolve } from "node:path";

const args = process.argv.slice(2);
const lan = args.includes("--lan");
const [folder, portText] = args.filter(a => a !== "--lan");
const root = resolve(folder || "build-web");
const port = Number(portText || 0);
const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".json": "application/json",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
};
const contentNamed = /^zbirko\.[0-9a-f]{16}\.(js|wasm|data)$/;

// name -> { mtimeMs, size, etag, body } of each file sent, read again when it changes.
const known = new Map();
async function load(path) {
  let st;
  try {
    st = await stat(path);
  } catch {
    return null;
  }
  if (!st.isFile()) return null;
  const seen = known.get(path);
  if (seen && seen.mtimeMs === st.mtimeMs && seen.size === st.size) return seen;
  const body = await readFile(path);
  const entry = { mtimeMs: st.mtimeMs, size: st.size, body, mtime: st.mtime,
    etag: '"' + createHash("sha256").update(body).digest("base64url").slice(0, 27) + '"' };
  known.set(path, entry);
  return entry;
}

async function answer(req, res) {
  let name;
  try {
    name = decodeURIComponent(new URL(req.url, "http://localhost").pathname).slice(1) || "index.html";
  } catch {
    res.writeHead(400).end("bad request");
    return;
  }
  // One level only, and never a name that climbs out of the folder.
  if (name !== basename(name) || name.startsWith(".") || !types[extname(name)]) {
    res.writeHead(404).end("not found");
    return;
  }
  if (req.method !== "GET" && req.method !== "HEAD") {
    res.writeHead(405, { Allow: "GET, HEAD" }).end();
    return;
  }
  const path = join(root, name);
  const gzip = /\bgzip\b/.test(req.headers["accept-encoding"] || "");
  const plain = await load(path);
  if (!plain) {
    res.writeHead(404).end("not found");
    return;
  }
  const packed = gzip ? await load(path + ".gz") : null;
  const file = packed || plain;
  const etag = packed ? plain.etag.slice(0, -1) + '-gz"' : plain.etag;
  const headers = {
    "Content-Type": types[extname(name)],
    "Cache-Control": contentNamed.test(name) ? "public, max-age=31536000, immutable" : "no-cache",
    ETag: etag,
    "Last-Modified": plain.mtime.toUTCString(),
    Vary: "Accept-Encoding",
  };
  if (name === "sw.js") headers["Service-Worker-Allowed"] = "/";
  if (packed) headers["Content-Encoding"] = "gzip";
  const match = req.headers["if-none-match"];
  const since = Date.parse(req.headers["if-modified-since"] || "");
  const fresh = match !== undefined
    ? match.split(",").map(t => t.trim()).includes(etag)
    : !Number.isNaN(since) && Math.floor(plain.mtimeMs / 1000) * 1000 <= since;
  if (fresh) {
    res.writeHead(304, headers).end();
    return;
  }
  headers["Content-Length"] = file.body.length;
  res.writeHead(200, headers);
  res.end(req.method === "HEAD" ? undefined : file.body);
}

const server = createServer((req, res) => {
  answer(req, res).catch(e => {
    if (!res.headersSent) res.writeHead(500);
    res.end(String(e && e.message));
  });
});

server.listen(port, lan ? "0.0.0.0" : "127.0.0.1", () => {
  const at = server.address().port;
  console.log(`Zbirko in the browser: http://127.0.0.1:${at}/`);
  if (!lan) return;
  const addresses = Object.values(networkInterfaces()).flat()
    .filter(a => a && a.family === "IPv4" && !a.internal).map(a => `http://${a.address}:${at}/`);
  if (addresses.length === 0) {
    console.log("No local network found: only this computer can open the game.");
    return;
  }
  for (const url of addresses) console.log(`On the local network: ${url}`);
  console.log("(Over plain http a phone plays without offline play and without the data check's checksum.)");
  const qr = spawnSync("qrencode", ["-t", "ANSIUTF8", "-m", "2", addresses[0]], { encoding: "utf8" });
  if (qr.status === 0) process.stdout.write(qr.stdout);
  else console.log("(qrencode is not installed: no QR code; tools/web/deps.sh installs it)");
});
