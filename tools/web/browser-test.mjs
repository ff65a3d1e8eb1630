// The browser build, played as a child would on a phone: Debian's Chromium, headless, in a
// landscape phone's shape with touch. Taps a birth date into the age gate, through the loader,
// the menu and the map, wins level 1 by tapping the right answers, reloads the page and finds
// level 2 open on the map. Screenshots of each
// step go to build-web/shots/.
//   node tools/web/browser-test.mjs [BUILD_FOLDER]     (CHROMIUM=path overrides the browser)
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
  const failures = [];
  let shootFailure = async () => {};
  try {
    // A landscape phone: 844x390 CSS pixels at a pixel ratio of 3, touch only.
    // In English: a first visit speaks the browser's language.
    const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 3,
      isMobile: true, hasTouch: true, locale: "en-US" });
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", e => { errors.push(e.message); console.log("page error:", e.message); });
    page.on("console", m => { if (process.env.VERBOSE) console.log("page:", m.text()); });

    let shot = 0;
    const screenshot = async name => page.screenshot({ path: join(shots, `${String(++shot).padStart(2, "0")}-${name}.png`) });
    shootFailure = () => screenshot("failed").catch(() => {});
    const probe = async () => JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._zbirko_probe())));
    const pref = async key => JSON.parse(await page.evaluate(k => Module.UTF8ToString(Module.ccall("zbirko_probe_pref", "number", ["string"], [k])), key));
    const active = async name => page.evaluate(n => Module.ccall("zbirko_probe_active", "number", ["string"], [n]) === 1, name);
    const scale = async () => page.evaluate(() => { const c = document.getElementById("canvas"); return c.clientWidth / c.width; });
    const check = (ok, what) => { if (!ok) failures.push(what); console.log(`${ok ? "ok" : "FAILED"}: ${what}`); return ok; };

    // Waits until `find` gives a value, probing every 100 ms.
    async function until(find, seconds, what) {
      const end = Date.now() + seconds * 1000;
      for (;;) {
        const found = await find();
        if (found) return found;
        if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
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
    async function openPage() {
      const opened = Date.now();
      await page.goto(url);
      await page.waitForFunction(() => window.zbirkoFirstFrameMs !== undefined, null, { timeout: 60000 });
      return { wall: Date.now() - opened, page: await page.evaluate(() => window.zbirkoFirstFrameMs) };
    }

    // Taps the named target once it has stopped moving.
    const tapOn = async (name, seconds) => tap(await settled(name, seconds));
    const isOn = async (...names) => (await Promise.all(names.map(active))).every(Boolean);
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

    const first = await openPage();
    console.log(`first screen drawn ${Math.round(first.page)} ms after the page opened`);
    await screenshot("age-gate");
    check((await pref("PokrenuoIkada")) === null, "the store starts empty");
    const canvasSize = async () => page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
    const [w, h] = await canvasSize();
    check(w === 844 * 3 && h === 390 * 3, `the canvas fills the page at the pixel ratio (${w}x${h})`);
    const audioState = async () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none");

    // A parent types a 7-year-old's birth date on the on-screen pad: 6 / 15 / 2019.
    check(await active("NeutralAgeScreen"), "a fresh start asks for the date of birth");
    const fieldText = async name => (await probe()).targets.find(t => t.name === name)?.text ?? "";
    for (const [field, digits] of [["MonthField", "6"], ["DayField", "15"], ["YearField", "2019"]]) {
      await tapOn(field);
      for (const d of digits) await tapOn(`Tipka${d}Dugme`);
      await until(async () => (await fieldText(field)).includes(digits), 5, `${field} to show ${digits}`);
    }
    await screenshot("age-gate-filled");
    await tapOn("AgeConfirmDugme");
    await until(async () => (await pref("PitaoZaAgeGate")) !== null, 5, "the answer to be stored");
    check((await pref("ChildBool")) === "jeste" && !(await active("NeutralAgeScreen")),
      `the pad's date gives a child and closes the age gate (ChildBool = ${await pref("ChildBool")})`);

    await throughLoader("first");
    await page.waitForTimeout(500);
    await screenshot("menu");
    // Phones hold sound back until a tap (headless Chromium does not, so hold it back here):
    // the next tap must start it again.
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    const silent = await audioState();
    // The menu sets up a fresh installation: the tier and level 1 open on it.
    const tier = await pref("Tezina");
    const unlockedKey = "OtkljucanoDo" + tier;
    check((await pref(unlockedKey)) === 1, `only level 1 open on tier ${tier} (${unlockedKey} = ${await pref(unlockedKey)})`);
    await toMap("first");
    const heard = await until(async () => ((await audioState()) === "running" ? "running" : null), 5, "the sound to start").catch(audioState);
    check(silent === "suspended" && heard === "running", `a tap starts the held-back sound (${silent}, then ${heard})`);
    check(await isOn("Nivo1PostoljeSledeci", "Nivo2PostoljeZakljucano"), "the map shows level 1 next and level 2 locked");
    await tapOn("Level1");
    await until(() => active("oblaci"), 5, "the clouds into level 1");

    let answered = 0;
    let pausedOnce = false;
    const start = Date.now();
    while (!(await active("LevelClearedEkran"))) {
      if (Date.now() - start > 180000) throw new Error("level 1 not cleared within 3 minutes");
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
      if (!pausedOnce) {
        pausedOnce = true;
        await screenshot("battle");
        // The back key (Escape in a browser) pauses; "Play on" goes back to the battle.
        await page.keyboard.press("Escape");
        await until(() => active("PauzaEkran"), 5, "the pause screen");
        await screenshot("paused");
        await tapOn("ResumeDugme");
        await until(async () => !(await active("PauzaEkran")), 5, "the pause screen to close");
        check(true, "the back key pauses the battle and Play on resumes it");
        continue;
      }
      await tap(button);
      answered++;
      // The panel goes down after an answer; wait for it to leave before reading the next one.
      await until(async () => !(await probe()).targets.some(t => t.name === button.name) || (await active("LevelClearedEkran")), 10, "the panel to go down");
    }
    await page.waitForTimeout(2500);  // the stars fly in
    await screenshot("level-cleared");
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

    // Each committed frame is copied to IndexedDB at once; the copy itself is asynchronous.
    await page.waitForFunction(() => Module._zbirko_store_pending() === 0, null, { timeout: 10000 });
    const again = await openPage();
    console.log(`after the reload the first screen was drawn in ${Math.round(again.page)} ms`);
    check(!(await active("NeutralAgeScreen")), "the age gate is asked only once");
    await throughLoader("reloaded");
    await toMap("reloaded");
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
    const fresh = JSON.parse(await tab.evaluate(() => Module.UTF8ToString(Module.ccall("zbirko_probe_pref", "number", ["string"], ["PokrenuoIkada"]))));
    check(fresh === null, "the game starts fresh after the damage");
  } catch (e) {
    failures.push(e.message);
    console.log("FAILED:", e.message);
    await shootFailure();
  } finally {
    await browser.close();
    server.kill();
  }
  console.log(`screenshots in ${shots}`);
  console.log(`browser: ${failures.length ? 0 : 1} passed, ${failures.length ? 1 : 0} failed`);
  return failures.length ? 1 : 0;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) process.exitCode = await main();
