// The browser build, played as a child would on a phone: Debian's Chromium, headless, in a
// landscape phone's shape with touch. Taps a birth date into the age gate, through the loader,
// the menu and the map, wins level 1 by tapping the right answers, reloads the page and finds
// level 2 open on the map. Then the places a family meets: no IndexedDB, two tabs, a cut
// download, no WebGL at a pixel ratio of 1.5, a visit without a network, and the server's
// validators. Screenshots of each step go to build-web/shots/.
//   node tools/web/browser-test.mjs [BUILD_FOLDER]     (CHROMIUM=path overrides the browser;
//   ONLY=family,offline runs only those cases)
import { spawn, execFileSync } from "node:child_process";
import { mkdirSync, rmSync } from "node:fs";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.argv[2] || join(here, "../../build-web"));
const shots = join(site, "shots");
rmSync(shots, { recursive: true, force: true });
mkdirSync(shots, { recursive: true });

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  return null;
}

// Starts the page's own server on a free port and resolves with its address.
function serve() {
  return new Promise((resolveUrl, reject) => {
    const server = spawn(process.execPath, [join(here, "serve.mjs"), site, "0"], { stdio: ["ignore", "pipe", "inherit"] });
    server.stdout.setEncoding("utf8");
    server.stdout.on("data", text => {
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(text);
      if (m) resolveUrl({ url: m[0], server });
    });
    server.on("exit", code => reject(new Error("the server stopped: " + code)));
  });
}

// Solves the equation on show and picks the button with its answer; "?" marks a missing term.
export function rightAnswer(equation, answers) {
  const normal = equation.replace(/[×x·]/g, "*").replace(/[÷:]/g, "/").replace(/[−–]/g, "-").replace(/,/g, ".");
  const value = text => {
    if (!/^[\d.+\-*/() ]+$/.test(text)) throw new Error("cannot read the equation " + JSON.stringify(equation));
    return Function(`"use strict"; return (${text});`)();
  };
  const close = (a, b) => Math.abs(a - b) < 1e-6;
  for (const answer of answers) {
    const n = Number(answer.replace(/,/g, ".").replace(/[−–]/g, "-"));
    let holds;
    if (normal.includes("?")) {
      const [left, right] = normal.replace("?", `(${n})`).split("=");
      holds = right === undefined ? false : close(value(left), value(right));
    } else if (normal.includes("=")) {
      const [left, right] = normal.split("=");
      holds = close(value(left), value(right.trim() === "" ? String(n) : right));
    } else {
      holds = close(value(normal), n);
    }
    if (holds) return answer;
  }
  throw new Error(`no right answer among ${answers} for ${JSON.stringify(equation)}`);
}

// A landscape phone: 844x390 CSS pixels at a pixel ratio of 3, touch only. In English: a first
// visit speaks the browser's language.
const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true, locale: "en-US" };
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); console.log(`${ok ? "ok" : "FAILED"}: ${what}`); return ok; };
const figures = [];
let shotNumber = 0;

// Everything a case does on one page, as a player sees it: the probe's targets, taps held as
// a finger's are, the loader, the menu, the map and a level.
async function player(context, page, label) {
  const screenshot = async name => page.screenshot({ path: join(shots, `${String(++shotNumber).padStart(2, "0")}-${label}-${name}.png`) });
  const probe = async () => JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._zbirko_probe())));
  const pref = async key => JSON.parse(await page.evaluate(k => Module.UTF8ToString(Module.ccall("zbirko_probe_pref", "number", ["string"], [k])), key));
  const active = async name => page.evaluate(n => Module.ccall("zbirko_probe_active", "number", ["string"], [n]) === 1, name);
  const scale = async () => page.evaluate(() => { const c = document.getElementById("canvas"); return c.clientWidth / c.width; });
  const keeps = async () => page.evaluate(() => Module._zbirko_store_keeps() === 1);
  // Waits until `find` gives a value, probing every 100 ms.
  async function until(find, seconds, what) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const found = await find();
      if (found) return found;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what} (${label})`);
      await page.waitForTimeout(100);
    }
  }
  // A target that stood still between two probes: animations have settled.
  async function settled(name, seconds = 20) {
    let last = null;
    return until(async () => {
      const t = (await probe()).targets.find(t => t.name === name);
      const still = t && last && t.x === last.x && t.y === last.y;
      last = t;
      return still ? t : null;
    }, seconds, name);
  }
  // A finger's tap: down, held for a few frames as a real one is, then up.
  const touch = await context.newCDPSession(page);
  async function tap(target) {
    const k = await scale();
    await touch.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: target.x * k, y: target.y * k }] });
    await page.waitForTimeout(80);
    await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }
  const firstFrame = () => page.waitForFunction(() => window.zbirkoFirstFrameMs !== undefined, null, { timeout: 60000 });
  async function openPage(url) {
    const opened = Date.now();
    if (url) await page.goto(url);
    else await page.reload();
    await firstFrame();
    return { wall: Date.now() - opened, page: await page.evaluate(() => window.zbirkoFirstFrameMs) };
  }
  const tapOn = async (name, seconds) => tap(await settled(name, seconds));
  const isOn = async (...names) => (await Promise.all(names.map(active))).every(Boolean);
  const fieldText = async name => (await probe()).targets.find(t => t.name === name)?.text ?? "";
  // A parent types a 7-year-old's birth date on the on-screen pad: 6 / 15 / 2019.
  async function passAgeGate() {
    for (const [field, digits] of [["MonthField", "6"], ["DayField", "15"], ["YearField", "2019"]]) {
      await tapOn(field);
      for (const d of digits) await tapOn(`Tipka${d}Dugme`);
      await until(async () => (await fieldText(field)).includes(digits), 5, `${field} to show ${digits}`);
    }
    await screenshot("age-gate-filled");
    await tapOn("AgeConfirmDugme");
    await until(async () => (await pref("PitaoZaAgeGate")) !== null, 5, "the answer to be stored");
  }
  // The loader's button shows after about 5.5 s; it leads into the menu.
  async function throughLoader(what) {
    await until(() => active("LoaderEkran"), 10, `the loader (${what})`);
    await screenshot(`loader-${what}`);
    await tapOn("ContinueDugme", 15);
    await until(() => active("GlavniMeni"), 10, `the menu (${what})`);
  }
  // Menu, what to practise, the map.
  async function toMap(what) {
    await tapOn("PlayDugme");
    await until(() => active("MatematikaEkran"), 10, `the math options (${what})`);
    await screenshot(`math-options-${what}`);
    await tapOn("MatNextDugme");
    await until(() => active("MapaEkran"), 10, `the map (${what})`);
    await settled("Level1");
    await page.waitForTimeout(300);
    await screenshot(`map-${what}`);
  }
  // Taps the right answers until the level-cleared screen shows; `onFirst` runs once when the
  // first question stands still. Returns the number of answers.
  async function playLevel(onFirst) {
    let answered = 0;
    let first = true;
    const start = Date.now();
    while (!(await active("LevelClearedEkran"))) {
      if (Date.now() - start > 180000) throw new Error(`the level not cleared within 3 minutes (${label})`);
      const p = await probe();
      const buttons = ["DugmeLevo", "DugmeSredina", "DugmeDesno"].map(n => p.targets.find(t => t.name === n));
      const equation = p.labels.find(([n]) => n === "Jednacina");
      if (buttons.some(b => !b) || !equation || (await active("oblaci"))) {
        await page.waitForTimeout(100);
        continue;
      }
      const answers = buttons.map(b => b.text);
      const right = rightAnswer(equation[1], answers);
      const button = await settled(buttons[answers.indexOf(right)].name);
      if (first) {
        first = false;
        await screenshot("battle");
        if (onFirst) {
          await onFirst();
          continue;
        }
      }
      await tap(button);
      answered++;
      // The panel goes down after an answer; wait for it to leave before reading the next one.
      await until(async () => !(await probe()).targets.some(t => t.name === button.name) || (await active("LevelClearedEkran")), 10, "the panel to go down");
    }
    return answered;
  }
  const audioState = async () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none");
  return { page, screenshot, probe, pref, active, keeps, until, settled, tap, tapOn, isOn, openPage, firstFrame, passAgeGate,
    throughLoader, toMap, playLevel, audioState };
}

// Bytes the page took over the network (after compression, headers included), so far.
const bytesTaken = page => page.evaluate(() => performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"))
  .reduce((sum, e) => sum + (e.transferSize || 0), 0));

// Resident memory of the newest browser's tab (its largest renderer process) and of its GPU
// process, in MB; the browsers are this test's children.
function processMemory() {
  try {
    const rows = execFileSync("ps", ["-e", "-o", "pid=,ppid=,rss=,etimes=,args="], { encoding: "utf8" }).trim().split("\n")
      .map(l => /^\s*(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+(.*)$/.exec(l)).filter(Boolean)
      .map(m => [Number(m[1]), Number(m[2]), Number(m[3]), m[5], Number(m[4])]);
    const roots = rows.filter(([, ppid, , args]) => ppid === process.pid && /chrom/.test(args));
    if (roots.length === 0) return "?";
    roots.sort((a, b) => a[4] - b[4]);  // the newest first
    const tree = new Set([roots[0][0]]);
    for (let grew = true; grew;) {
      grew = false;
      for (const [pid, ppid] of rows) if (tree.has(ppid) && !tree.has(pid)) { tree.add(pid); grew = true; }
    }
    const mine = rows.filter(([pid]) => tree.has(pid));
    // A renderer the zygote handed on to another parent is not found: "?".
    const largest = kind => {
      const sizes = mine.filter(r => r[3].includes(`--type=${kind}`)).map(r => r[2]);
      return sizes.length ? `${Math.round(Math.max(...sizes) / 1024)} MB` : "?";
    };
    return `tab ${largest("renderer")}, GPU process ${largest("gpu-process")}`;
  } catch {
    return "?";
  }
}

// A phone held upright: the page asks for it to be turned, with a picture. Turned upright in
// battle, the picture shows at once and the game, laid out for landscape, is not laid out
// again for a narrow strip; turned back, the battle goes on. Opened upright, the picture shows
// and turned, the game.
async function portrait(browser, url) {
  const turnShown = page => page.evaluate(() => getComputedStyle(document.getElementById("turn")).display !== "none");
  const canvasSize = page => page.evaluate(() => { const c = document.getElementById("canvas"); return `${c.width}x${c.height}`; });
  // The longest task on the main thread from now until `end()` (a frozen page cannot paint).
  const watchTasks = page => page.evaluate(() => {
    window.zbirkoLongest = 0;
    window.zbirkoLongTasks = new PerformanceObserver(list => {
      for (const e of list.getEntries()) window.zbirkoLongest = Math.max(window.zbirkoLongest, e.duration);
    });
    window.zbirkoLongTasks.observe({ type: "longtask" });
  });
  const longest = async page => Math.round(await page.evaluate(() => { window.zbirkoLongTasks.disconnect(); return window.zbirkoLongest; }));
  {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const p = await player(context, page, "turned");
    await p.openPage(url);
    await p.passAgeGate();
    await p.throughLoader("turned");
    await p.toMap("turned");
    await p.tapOn("Level1");
    await p.until(async () => (await p.probe()).labels.some(([n]) => n === "Jednacina") && !(await p.active("oblaci")), 15, "level 1's battle");
    await page.waitForTimeout(1000);
    const before = await canvasSize(page);
    const equation = (await p.probe()).labels.find(([n]) => n === "Jednacina")[1];
    await watchTasks(page);
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForTimeout(1500);
    const upright = await longest(page);
    await p.screenshot("upright");
    const whileUpright = await canvasSize(page);
    check((await turnShown(page)) && whileUpright === before,
      `turned upright in battle, the picture shows and the game keeps its landscape canvas (${before}, then ${whileUpright})`);
    await watchTasks(page);
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForTimeout(1500);
    const back = await longest(page);
    await p.screenshot("turned-back");
    const after = (await p.probe()).labels.find(([n]) => n === "Jednacina");
    check(!(await turnShown(page)) && (await canvasSize(page)) === before && after && after[1] === equation,
      `turned back, the battle goes on where it was (${after ? after[1] : "no equation"})`);
    figures.push(`turning a phone in battle at 844x390@3: longest task ${upright} ms upright, ${back} ms back (0: none over 50 ms)`);
    await context.close();
  }
  const context = await browser.newContext({ ...phone, viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.zbirkoFirstFrameMs !== undefined, null, { timeout: 60000 });
  await page.waitForTimeout(500);
  await page.screenshot({ path: join(shots, `${String(++shotNumber).padStart(2, "0")}-portrait.png`) });
  check(await turnShown(page), "a phone held upright is asked to turn");
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(300);
  check(!(await turnShown(page)), "turned, the game shows");
  check((await canvasSize(page)) === `${844 * 3}x${390 * 3}`, `turned, the canvas fills the page (${await canvasSize(page)})`);
  await context.close();
}

// Fakes the page being hidden or shown again, as a switch to another tab does.
const setHidden = (page, hidden) => page.evaluate(h => {
  if (h) {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
  } else {
    delete document.hidden;
    delete document.visibilityState;
  }
  document.dispatchEvent(new Event("visibilitychange"));
}, hidden);

// The family's way through: age gate, loader, menu, map, level 1 won, reload, the map shows it,
// a new tab finds it, a damaged store is kept aside.
async function familyPlays(browser, url) {
  const context = await browser.newContext(phone);
  await context.addInitScript(() => {
    window.zbirkoPersistAsked = 0;
    if (navigator.storage && navigator.storage.persist) {
      const real = navigator.storage.persist.bind(navigator.storage);
      navigator.storage.persist = () => { window.zbirkoPersistAsked++; return real(); };
    }
  });
  const page = await context.newPage();
  const errors = [];
  const chatter = [];
  page.on("pageerror", e => { errors.push(e.message); console.log("page error:", e.message); });
  page.on("console", m => {
    if (process.env.VERBOSE) console.log("page:", m.type(), m.text());
    if (!["warning", "error"].includes(m.type())) chatter.push(`${m.type()}: ${m.text()}`);
  });
  const p = await player(context, page, "family");
  const { probe, pref, active, until, tapOn, isOn, screenshot, audioState } = p;

  const first = await p.openPage(url);
  console.log(`first screen drawn ${Math.round(first.page)} ms after the page opened`);
  figures.push(`first frame, first visit: ${Math.round(first.page)} ms`);
  await screenshot("age-gate");
  check((await pref("PokrenuoIkada")) === null, "the store starts empty");
  const canvasSize = async () => page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
  const [w, h] = await canvasSize();
  check(w === 844 * 3 && h === 390 * 3, `the canvas fills the page at the pixel ratio (${w}x${h})`);
  check(await active("NeutralAgeScreen"), "a fresh start asks for the date of birth");
  await p.passAgeGate();
  check((await pref("ChildBool")) === "jeste" && !(await active("NeutralAgeScreen")),
    `the pad's date gives a child and closes the age gate (ChildBool = ${await pref("ChildBool")})`);

  await p.throughLoader("first");
  await page.waitForTimeout(500);
  await screenshot("menu");
  check(!(await probe()).labels.some(([n]) => n === "NapomenaTekst"), "the menu has no note about saving when the store works");
  // Phones hold sound back until a tap (headless Chromium does not, so hold it back here):
  // the next tap must start it again.
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  const silent = await audioState();
  // The menu sets up a fresh installation: the tier and level 1 open on it.
  const tier = await pref("Tezina");
  const unlockedKey = "OtkljucanoDo" + tier;
  check((await pref(unlockedKey)) === 1, `only level 1 open on tier ${tier} (${unlockedKey} = ${await pref(unlockedKey)})`);
  await p.toMap("first");
  const heard = await until(async () => ((await audioState()) === "running" ? "running" : null), 5, "the sound to start").catch(audioState);
  check(silent === "suspended" && heard === "running", `a tap starts the held-back sound (${silent}, then ${heard})`);
  // Another tab in front: no sound from this one until it is shown again.
  await setHidden(page, true);
  await page.waitForTimeout(300);
  const hiddenState = await audioState();
  await setHidden(page, false);
  const shownState = await until(async () => ((await audioState()) === "running" ? "running" : null), 5, "the sound to come back").catch(audioState);
  check(hiddenState === "suspended" && shownState === "running", `a hidden tab is silent and its sound comes back with it (${hiddenState}, then ${shownState})`);
  check(await isOn("Nivo1PostoljeSledeci", "Nivo2PostoljeZakljucano"), "the map shows level 1 next and level 2 locked");
  check((await page.evaluate(() => window.zbirkoPersistAsked)) === 0, "lasting storage is not asked for before a level is won");
  await tapOn("Level1");
  await until(() => active("oblaci"), 5, "the clouds into level 1");

  const battleMemory = {};
  const answered = await p.playLevel(async () => {
    Object.assign(battleMemory, await gameMemory(page));
    battleMemory.rss = processMemory();
    // The back key (Escape in a browser) pauses; "Play on" goes back to the battle.
    await page.keyboard.press("Escape");
    await until(() => active("PauzaEkran"), 5, "the pause screen");
    await screenshot("paused");
    await tapOn("ResumeDugme");
    await until(async () => !(await active("PauzaEkran")), 5, "the pause screen to close");
    check(true, "the back key pauses the battle and Play on resumes it");
  });
  await page.waitForTimeout(2500);  // the stars fly in
  await screenshot("level-cleared");
  figures.push(`in battle at 844x390@3 with WebGL: ${battleMemory.text}; ${battleMemory.rss}`);
  check((await page.evaluate(() => window.zbirkoPersistAsked)) === 1, "the first won level asks the browser to keep the data");
  // A turned phone or a resized window: the canvas follows the page.
  await page.setViewportSize({ width: 740, height: 360 });
  const resized = await until(async () => { const s = await canvasSize(); return s[0] === 740 * 3 && s[1] === 360 * 3 ? s : null; }, 5, "the canvas to follow the page").catch(canvasSize);
  check(resized[0] === 740 * 3 && resized[1] === 360 * 3, `the canvas follows a resized page (${resized.join("x")})`);
  await page.waitForTimeout(300);
  await screenshot("resized");
  await page.setViewportSize({ width: 844, height: 390 });
  check(answered > 0, `level 1 cleared with ${answered} right answers`);
  check((await pref(unlockedKey)) === 2, `level 2 unlocked (${unlockedKey} = ${await pref(unlockedKey)})`);
  const stars = await pref(`ZvezdiceT${tier}N1`);
  check(stars === 3, `three stars stored for level 1 (ZvezdiceT${tier}N1 = ${stars})`);
  const firstBytes = await bytesTaken(page);
  figures.push(`bytes over the network, first visit: ${firstBytes}`);

  // Each committed frame is copied to IndexedDB at once; the copy itself is asynchronous.
  await page.waitForFunction(() => Module._zbirko_store_pending() === 0, null, { timeout: 10000 });
  const again = await p.openPage();
  console.log(`after the reload the first screen was drawn in ${Math.round(again.page)} ms`);
  figures.push(`first frame, reload: ${Math.round(again.page)} ms`);
  figures.push(`bytes over the network, second visit: ${await bytesTaken(page)}`);
  check(!(await active("NeutralAgeScreen")), "the age gate is asked only once");
  await p.throughLoader("reloaded");
  // A still menu draws nothing (after the pictures it may show later are made).
  await page.waitForTimeout(5000);
  const metrics = await context.newCDPSession(page);
  await metrics.send("Performance.enable");
  const busy = async () => Object.fromEntries((await metrics.send("Performance.getMetrics")).metrics.map(m => [m.name, m.value])).TaskDuration;
  const drawnBefore = await page.evaluate(() => Module._zbirko_frames_drawn());
  const busyBefore = await busy();
  await page.waitForTimeout(2000);
  const busyShare = (await busy()) - busyBefore;
  const drawn = (await page.evaluate(() => Module._zbirko_frames_drawn())) - drawnBefore;
  figures.push(`main thread of the tab on a still menu at 844x390@3: ${(busyShare / 2 * 100).toFixed(1)} % of a core`);
  check(drawn <= 2, `a still menu draws no frames (${drawn} in 2 s)`);
  // The privacy button opens the page shipped beside the game, in a new tab.
  await tapOn("SettingsDugme");
  await until(() => active("SettingsEkran"), 10, "the settings");
  const opened = context.waitForEvent("page", { timeout: 10000 });
  await tapOn("PrivacyDugme");
  const privacy = await opened.catch(() => null);
  if (privacy) await privacy.waitForLoadState().catch(() => {});
  const privacyUrl = privacy ? privacy.url() : "";
  const privacyText = privacy ? await privacy.evaluate(() => document.body.innerText.length).catch(() => 0) : 0;
  check(privacyUrl === url + "privacy.html" && privacyText > 1000, `the privacy button opens the privacy page in a new tab (${privacyUrl || "no tab"})`);
  if (privacy) await privacy.close();
  // Reading aloud, through the page's own voices: with the browser's list as it is (headless
  // Chromium may have none: then the setting says so), and with a voice for English, which
  // then says the settings' first sum.
  await page.bringToFront();
  await page.waitForTimeout(300);
  await tapOn("CitajDugme");
  await until(async () => (await pref("Citaj")) !== null, 5, "the reading-aloud switch").catch(() => null);
  check((await pref("Citaj")) === "a", `reading aloud is stored on (Citaj = ${await pref("Citaj")})`);
  const voices = await page.evaluate(() => typeof speechSynthesis === "undefined" ? 0 : speechSynthesis.getVoices().length);
  if (voices === 0)
    check(await until(() => active("NapomenaBezGlasa"), 8, "the no-voice note").catch(() => false),
          "without a voice for the language the setting says so");
  await page.evaluate(() => {
    window.zbirkoSaid = [];
    const voice = { lang: "en-GB", name: "test voice" };
    Object.defineProperty(window, "speechSynthesis", { configurable: true, value: {
      getVoices: () => [voice], cancel() {}, speak(u) { window.zbirkoSaid.push([u.text, u.lang]); } } });
    window.SpeechSynthesisUtterance = class { constructor(text) { this.text = text; } };
  });
  // Off, then on again: a tap while the last one's press clip still plays may go unheard,
  // so each waits for the switch to follow.
  for (const want of ["b", "a"])
    for (let i = 0; i < 3 && (await pref("Citaj")) !== want; i++) {
      await tapOn("CitajDugme");
      await until(async () => (await pref("Citaj")) === want, 2, `Citaj = ${want}`).catch(() => null);
    }
  const said = await page.evaluate(() => window.zbirkoSaid);
  check(said.length === 1 && said[0][0] === "2 plus 3" && said[0][1] === "en-GB",
        `turned on, the page's voice says a first sum (${JSON.stringify(said)})`);
  check(!(await active("NapomenaBezGlasa")), "with a voice for the language no note shows");
  await tapOn("CitajDugme");
  await page.keyboard.press("Escape");
  await until(() => active("GlavniMeni"), 10, "the menu after the settings");
  await p.toMap("reloaded");
  // What the player sees on the map, not only the stored key: level 1 cleared with its
  // stars, level 2 next to play, level 3 still locked.
  check(await isOn("Nivo1PostoljePredjeno", "Nivo1Zvezda1", "Nivo1Zvezda2", "Nivo1Zvezda3"),
    "after the reload the map shows level 1 cleared with three stars");
  check((await isOn("Nivo2PostoljeSledeci")) && !(await active("Nivo2PostoljeZakljucano")),
    "after the reload the map shows level 2 unlocked");
  check(await isOn("Nivo3PostoljeZakljucano"), "level 3 is still locked");
  await tapOn("Level2");
  await until(() => active("oblaci"), 5, "the clouds into level 2");
  check((await pref("TrenutniNivo")) === 2, `a tap on level 2 opens it (TrenutniNivo = ${await pref("TrenutniNivo")})`);
  await until(async () => (await probe()).labels.some(([n]) => n === "Jednacina") && !(await active("oblaci")), 10, "level 2's battle");
  await screenshot("level-2");
  check(chatter.length === 0, `the console hears warnings and errors only${chatter.length ? ": " + chatter.slice(0, 3).join("; ") : ""}`);

  // A closed tab: a new page of the same browser profile.
  await page.close();
  const tab = await context.newPage();
  await tab.goto(url);
  await tab.waitForFunction(() => window.zbirkoFirstFrameMs !== undefined, null, { timeout: 60000 });
  const inTab = JSON.parse(await tab.evaluate(k => Module.UTF8ToString(Module.ccall("zbirko_probe_pref", "number", ["string"], [k])), unlockedKey));
  check(inTab === 2, `level 2 still unlocked in a new tab (${unlockedKey} = ${inTab})`);
  check(errors.length === 0, `no script errors on the page${errors.length ? ": " + errors.join("; ") : ""}`);

  // A damaged store: kept aside, a fresh start, a log line, as on the desktop.
  const logs = [];
  tab.on("console", m => logs.push(m.text()));
  await tab.evaluate(() => new Promise((done, fail) => {
    const folder = "/zbirko";
    for (const name of Module.FS.readdir(folder)) if (name.startsWith("prefs.db")) Module.FS.unlink(`${folder}/${name}`);
    Module.FS.writeFile(`${folder}/prefs.db`, "this is not a database, it was damaged on the way ".repeat(100));
    Module.FS.syncfs(false, err => (err ? fail(err) : done()));
  }));
  await tab.reload();
  await tab.waitForFunction(() => window.zbirkoFirstFrameMs !== undefined, null, { timeout: 60000 });
  const files = await tab.evaluate(() => Module.FS.readdir("/zbirko"));
  check(files.some(f => f.startsWith("prefs.db.damaged-")), `the damaged store is kept aside (${files.filter(f => f[0] !== ".").join(" ")})`);
  check(logs.some(l => /preference store.*damaged.*moved aside/.test(l)), "the damage is logged");
  const probePref = k => tab.evaluate(k => Module.UTF8ToString(Module.ccall("zbirko_probe_pref", "number", ["string"], [k])), k);
  const fresh = JSON.parse(await probePref("PitaoZaAgeGate"));
  check(fresh === null, "the device's store starts fresh after the damage (the age question is asked again)");
  // The child's progress lives in a store of its own (children/1/prefs.db), untouched.
  const kept = JSON.parse(await probePref(unlockedKey));
  check(kept === 2, `the child's own store keeps its progress (${unlockedKey} = ${kept})`);
  await context.close();
}

// No IndexedDB at all (some private windows, some school policies), or one that refuses to
// open (site data blocked): the game starts, plays in memory and says so on the menu.
async function withoutIndexedDb(browser, url, how) {
  const context = await browser.newContext(phone);
  if (how === "gone") {
    await context.addInitScript(() => Object.defineProperty(window, "indexedDB", { configurable: true, get: () => undefined }));
  } else {
    await context.addInitScript(() => {
      IDBFactory.prototype.open = () => { throw new DOMException("The user denied permission to access the database.", "SecurityError"); };
    });
  }
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", e => errors.push(e.message));
  const p = await player(context, page, `indexeddb-${how}`);
  const what = how === "gone" ? "without IndexedDB" : "with site data blocked";
  await p.openPage(url);
  check(await p.active("NeutralAgeScreen"), `${what} the game starts (the age gate)`);
  await p.passAgeGate();
  await p.throughLoader(how);
  await page.waitForTimeout(500);
  await p.screenshot("menu");
  const note = (await p.probe()).labels.find(([n]) => n === "NapomenaTekst");
  check(note && note[1] === "Progress cannot be saved right now", `${what} the menu says progress cannot be saved (${note ? note[1] : "no line"})`);
  check(!(await p.keeps()) && errors.length === 0, `${what} it plays in memory, with no script errors${errors.length ? ": " + errors.join("; ") : ""}`);
  await context.close();
}

// A private window. Playwright's contexts are Chromium's private (off-the-record) profiles,
// which Chromium makes look like normal ones (the family case plays in one); other browsers
// still give signs, made here: a small in-memory quota (Safari, older Chromium) or a refused
// private file system (Safari, Firefox). The menu says progress cannot be saved, and the
// window still keeps it while it is open.
async function inPrivate(browser, url, sign) {
  const context = await browser.newContext(phone);
  if (sign === "quota")
    await context.addInitScript(() => { StorageManager.prototype.estimate = async () => ({ quota: 80 * 1048576, usage: 0 }); });
  else
    await context.addInitScript(() => { StorageManager.prototype.getDirectory = async () => { throw new DOMException("The operation failed for an unknown transient reason", "UnknownError"); }; });
  const page = await context.newPage();
  const p = await player(context, page, `private-${sign.replace(/ /g, "-")}`);
  await p.openPage(url);
  await p.passAgeGate();
  await p.throughLoader("private");
  await page.waitForTimeout(500);
  await p.screenshot("menu");
  const note = (await p.probe()).labels.find(([n]) => n === "NapomenaTekst");
  check(note && note[1] === "Progress cannot be saved right now" && !(await p.keeps()),
    `a private window (${sign}) makes the menu say progress cannot be saved (${note ? note[1] : "no line"})`);
  await page.waitForFunction(() => Module._zbirko_store_pending() === 0, null, { timeout: 10000 });
  await p.openPage();
  check(!(await p.active("NeutralAgeScreen")), `a private window (${sign}) keeps the progress while it is open (no second age gate)`);
  await context.close();
}

// Two tabs of one profile: the second is told and may take the game over; the first then stops
// writing and says so. With Web Locks, and with a BroadcastChannel only.
async function twoTabs(browser, url, locks) {
  const mode = locks ? "Web Locks" : "BroadcastChannel";
  const context = await browser.newContext(phone);
  if (!locks) await context.addInitScript(() => Object.defineProperty(Navigator.prototype, "locks", { configurable: true, get: () => undefined }));
  const a = await player(context, await context.newPage(), `tabs-${locks ? "locks" : "channel"}-a`);
  await a.openPage(url);
  await a.passAgeGate();
  // With Web Locks the child plays in French: the notes speak the game's language.
  const words = locks
    ? ["Le jeu est ouvert dans un autre onglet", "Jouer ici", "Le jeu continue dans un autre onglet"]
    : ["The game is open in another tab", "Play here", "The game went on in another tab"];
  if (locks) {
    await a.throughLoader("tabs");
    await a.tapOn("SettingsDugme");
    await a.until(() => a.active("SettingsEkran"), 10, "the settings");
    await a.tapOn("LanguageDugme");
    await a.until(async () => (await a.pref("jezik")) === "Francuski", 5, "French");
  }
  await a.page.waitForFunction(() => Module._zbirko_store_pending() === 0, null, { timeout: 10000 });
  const b = await player(context, await context.newPage(), `tabs-${locks ? "locks" : "channel"}-b`);
  await b.openPage(url);
  const told = await b.page.waitForFunction(() => window.zbirkoNote === "open elsewhere", null, { timeout: 10000 }).then(() => true, () => false);
  const said = told ? await b.page.textContent("#noteText") : "";
  await b.screenshot("told");
  check(told && said === words[0] && (await b.page.textContent("#noteButton")) === words[1],
    `${mode}: a second tab says the game is open in another tab, in the child's language (${said || "nothing"})`);
  check((await a.keeps()) && !(await b.keeps()), `${mode}: only the first tab writes the progress`);
  if (!told) { await context.close(); return; }
  await Promise.all([b.page.waitForEvent("load", { timeout: 20000 }), b.page.tap("#noteButton")]);
  await b.firstFrame();
  const gaveUp = await a.page.waitForFunction(() => window.zbirkoNote === "went on", null, { timeout: 10000 }).then(() => true, () => false);
  await a.screenshot("gave-up");
  check(gaveUp && (await a.page.textContent("#noteText")) === words[2],
    `${mode}: "Play here" moves the game, and the first tab says it went on in another tab`);
  await b.until(async () => b.keeps(), 10, "the second tab to hold the progress").catch(() => false);
  const child = await b.pref("ChildBool");
  check(!(await a.keeps()) && (await b.keeps()) && child === "jeste" && !(await b.active("NeutralAgeScreen")),
    `${mode}: then only the second tab writes, and it has the first one's progress (ChildBool = ${child})`);
  await context.close();
}

// A download cut short but served as complete: a clear message in the device's language and
// a button that tries again.
async function cutDownload(browser, url) {
  const context = await browser.newContext({ ...phone, locale: "fr-FR", serviceWorkers: "block" });
  const page = await context.newPage();
  let cut = true;
  await page.route(/zbirko\.[0-9a-f]+\.data$/, async route => {
    if (!cut) return route.continue();
    const response = await route.fetch();
    const body = await response.body();
    await route.fulfill({ status: 200, contentType: "application/octet-stream", body: body.subarray(0, body.length >> 1) });
  });
  await page.goto(url);
  const shown = await page.waitForSelector("#loading.failed", { timeout: 30000 }).then(() => true, () => false);
  await page.screenshot({ path: join(shots, `${String(++shotNumber).padStart(2, "0")}-cut-download.png`) });
  const title = shown ? await page.textContent("#title") : "";
  const button = shown ? await page.textContent("#retry") : "";
  check(shown && title === "Le jeu n'a pas pu se charger." && button === "Réessayer",
    `a cut data file shows the retry message in the device's language (${title} / ${button})`);
  check((await page.evaluate(() => window.zbirkoFirstFrameMs)) === undefined, "a cut data file never starts the game");
  if (shown) {
    cut = false;
    await Promise.all([page.waitForEvent("load"), page.tap("#retry")]);
    const started = await page.waitForFunction(() => window.zbirkoFirstFrameMs !== undefined, null, { timeout: 60000 }).then(() => true, () => false);
    check(started, "\"Try again\" then starts the game");
  }
  await context.close();
}

// What the game holds in battle, in MB: the program's heap (without WebGL the pictures and the
// drawn screen are in it), the textures of its pictures and texts on the GPU (with WebGL), and
// the canvas's pixels: with WebGL its drawing buffer and the one on show, without WebGL its own
// backing (the image put on it is a view of the heap).
async function gameMemory(page) {
  const m = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { ...JSON.parse(Module.UTF8ToString(Module._zbirko_memory())), canvas: c.width * c.height * 4 };
  });
  const mb = n => Math.round(n / 1048576);
  const gpu = m.software ? 0 : m.pictures + m.texts;
  const total = m.heap + gpu + m.canvas * (m.software ? 1 : 2);
  return { total: mb(total), text: `${mb(total)} MB: wasm heap ${mb(m.heap)} MB (${mb(m.used)} MB in use), ${m.pictureCount} pictures ${mb(m.pictures)} MB ` +
    `(${mb(m.shown)} MB on show) and texts ${mb(m.texts)} MB ` +
    `${m.software ? "(in the heap)" : "(textures)"}, canvas ${mb(m.canvas)} MB${m.software ? "" : " twice"}` };
}

// A school laptop whose graphics chip the browser refuses: no WebGL, at a pixel ratio of 1.5
// (125-150 % scaling) and of 3 (a phone). The picture must fill the canvas and a level must be
// won by taps on what is drawn.
async function withoutWebgl(executablePath, url, ratio) {
  const browser = await chromium.launch({ executablePath, args: ["--disable-webgl", "--disable-3d-apis", "--disable-gpu",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"] });
  try {
    const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: ratio, hasTouch: true, locale: "en-US" });
    const page = await context.newPage();
    const p = await player(context, page, `no-webgl-${ratio}`);
    await p.openPage(url);
    check(!(await page.evaluate(() => !!document.createElement("canvas").getContext("webgl"))), "WebGL is off in this browser");
    const [w, h] = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
    await p.passAgeGate();
    await p.throughLoader("no-webgl");
    await p.toMap("no-webgl");
    await p.tapOn("Level1");
    await p.until(() => p.active("oblaci"), 5, "the clouds into level 1");
    // What is drawn reaches the canvas's far corner: the answer panel there has many colours.
    const coverage = async () => page.evaluate(() => {
      const c = document.getElementById("canvas");
      const data = c.getContext("2d").getImageData(Math.floor(c.width * 0.7), Math.floor(c.height * 0.75), Math.floor(c.width * 0.3), Math.floor(c.height * 0.25)).data;
      const colours = new Set();
      for (let i = 0; i < data.length; i += 4 * 7) colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      return colours.size;
    });
    let colours = 0;
    let memory = null;
    const answered = await p.playLevel(async () => {
      colours = await coverage();
      memory = await gameMemory(page);
      memory.rss = processMemory();
    });
    await page.waitForTimeout(1500);
    await p.screenshot("level-cleared");
    // Beyond two pixels per CSS pixel the processor draws at two, and the page stretches it.
    const drawn = Math.min(ratio, 2);
    check(w === Math.round(844 * drawn) && h === Math.round(390 * drawn) && colours > 20,
      `without WebGL the picture fills the ${w}x${h} canvas (${colours} colours in its lower right corner)`);
    check(answered > 0 && (await p.active("LevelClearedEkran")), `without WebGL at a pixel ratio of ${ratio} level 1 is won by taps (${answered} answers)`);
    figures.push(`in battle at 844x390@${ratio} without WebGL: ${memory.text}; ${memory.rss}`);
    await context.close();
  } finally {
    await browser.close();
  }
}

// After one visit with a network the game starts without one.
async function offline(browser) {
  const { url, server } = await serve();
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const p = await player(context, page, "offline");
  try {
    await p.openPage(url);
    const kept = await p.until(() => page.evaluate(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      if (!reg || !reg.active || reg.active.state !== "activated" || !navigator.serviceWorker.controller) return false;
      const names = (await caches.keys()).filter(n => n.startsWith("zbirko-"));
      if (names.length !== 1) return false;
      const files = await (await fetch("files.json")).json();
      const cache = await caches.open(names[0]);
      for (const f of ["index.html", "files.json", files.js.name, files.wasm.name, files.data.name])
        if (!(await cache.match(f))) return false;
      return true;
    }), 30, "the offline cache").then(() => true, () => false);
    check(kept, "the first visit keeps the program and its data for offline play");
  } finally {
    server.kill();
  }
  await new Promise(r => setTimeout(r, 300));
  const again = await p.openPage().catch(e => ({ failed: e.message }));
  if (again.failed === undefined) figures.push(`first frame, offline reload: ${Math.round(again.page)} ms`);
  let reached = false;
  if (again.failed === undefined) {
    await p.passAgeGate();
    await p.throughLoader("offline");
    reached = await p.active("GlavniMeni");
    await p.screenshot("menu");
  }
  check(reached, `offline, a reload reaches the main menu${again.failed ? ": " + again.failed : ""}`);
  await context.close();
}

// The server's validators: a second visit asks and gets 304; content-named files never ask.
async function validators(url) {
  const files = await (await fetch(url + "files.json")).json();
  const index = await fetch(url, { headers: { "Accept-Encoding": "gzip" } });
  const etag = index.headers.get("etag");
  const again = await fetch(url, { headers: { "If-None-Match": etag, "Accept-Encoding": "gzip" } });
  const since = await fetch(url + "files.json", { headers: { "If-Modified-Since": index.headers.get("last-modified") } });
  const wasm = await fetch(url + files.wasm.name, { method: "HEAD" });
  check(etag && index.headers.get("last-modified") && again.status === 304 && since.status === 304 && index.headers.get("cache-control") === "no-cache",
    `the page is sent with validators and asked again (${again.status}, ${since.status})`);
  check(/max-age=31536000.*immutable/.test(wasm.headers.get("cache-control") || ""), "content-named files are cached for a year");
}

async function main() {
  const executablePath = findChromium();
  if (!executablePath) {
    console.log("browser test: skipped (no chromium on PATH)");
    return 0;
  }
  const { url, server } = await serve();
  const browser = await chromium.launch({
    executablePath,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--no-first-run"],
  });
  const only = process.env.ONLY ? process.env.ONLY.split(",") : null;
  const cases = [
    ["validators", () => validators(url)],
    ["family", () => familyPlays(browser, url)],
    ["no-indexeddb", () => withoutIndexedDb(browser, url, "gone")],
    ["indexeddb-blocked", () => withoutIndexedDb(browser, url, "refused")],
    ["private-quota", () => inPrivate(browser, url, "quota")],
    ["private-files", () => inPrivate(browser, url, "file system")],
    ["tabs-locks", () => twoTabs(browser, url, true)],
    ["tabs-channel", () => twoTabs(browser, url, false)],
    ["cut-download", () => cutDownload(browser, url)],
    ["no-webgl", () => withoutWebgl(executablePath, url, 1.5)],
    ["no-webgl-3", () => withoutWebgl(executablePath, url, 3)],
    ["portrait", () => portrait(browser, url)],
    ["offline", () => offline(browser)],
  ];
  try {
    for (const [name, run] of cases) {
      if (only && !only.includes(name)) continue;
      try {
        await run();
      } catch (e) {
        failures.push(`${name}: ${e.message}`);
        console.log(`FAILED (${name}):`, e.message);
        for (const context of browser.contexts()) {
          for (const page of context.pages())
            await page.screenshot({ path: join(shots, `${String(++shotNumber).padStart(2, "0")}-${name}-failed.png`) }).catch(() => {});
          await context.close().catch(() => {});
        }
      }
    }
  } finally {
    await browser.close();
    server.kill();
  }
  for (const f of figures) console.log("figure:", f);
  console.log(`screenshots in ${shots}`);
  console.log(`browser: ${failures.length ? 0 : 1} passed, ${failures.length ? 1 : 0} failed`);
  return failures.length ? 1 : 0;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) process.exitCode = await main();
