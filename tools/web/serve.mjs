// Serves the browser build on 127.0.0.1: node tools/web/serve.mjs FOLDER [PORT]
// Only the files at the top of FOLDER are served; a file with a ".gz" twin is sent compressed to
// browsers that accept it. Port 0 (the default) takes a free one. Prints the address.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { basename, extname, join, resolve } from "node:path";

const root = resolve(process.argv[2] || "build-web");
const port = Number(process.argv[3] || 0);
const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".json": "application/json",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
};

async function isFile(path) {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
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
  const path = join(root, name);
  if (!(await isFile(path))) {
    res.writeHead(404).end("not found");
    return;
  }
  const headers = { "Content-Type": types[extname(name)], "Cache-Control": "no-cache" };
  let body;
  if (/\bgzip\b/.test(req.headers["accept-encoding"] || "") && (await isFile(path + ".gz"))) {
    body = await readFile(path + ".gz");
    headers["Content-Encoding"] = "gzip";
  } else {
    body = await readFile(path);
  }
  headers["Content-Length"] = body.length;
  res.writeHead(200, headers);
  res.end(req.method === "HEAD" ? undefined : body);
}

const server = createServer((req, res) => {
  answer(req, res).catch(e => {
    if (!res.headersSent) res.writeHead(500);
    res.end(String(e && e.message));
  });
});

server.listen(port, "127.0.0.1", () => {
  console.log(`Zbirko in the browser: http://127.0.0.1:${server.address().port}/`);
});
