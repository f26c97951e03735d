// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's service worker: it keeps the files of the page's build, so that
// after one visit the page opens and works with no network, and it sees to it
// that a page never runs files of two builds together.
//
// - build.json (written when the page is built, web/stamp_build.py) names the
//   build, a hash over all its files, and lists every file with its SHA-256.
// - Each build is kept in a cache of its own, "quersolt-build-NAME", filled
//   only with files whose digests match its list; the list goes in last, so a
//   build counts as kept only when the whole of it is in.
// - A navigation to the page asks the network for build.json first. A build
//   already kept is served from its cache; a new one is fetched whole and
//   checked before the page gets any of it, so the first visit with the
//   network after a new build runs the new build. With no network, or while
//   the host holds files of two builds (a copy half done), the newest whole
//   build kept serves instead.
// - The page a navigation opens is pinned to that build: everything it asks
//   for afterwards (its script, the core's script, the WebAssembly) comes from
//   the same cache, whatever build comes in meanwhile. The pins are kept in a
//   cache too, as the browser may stop the worker between two requests.
// - When a new build comes in, and when a new worker starts, a build that is
//   neither the newest nor pinned by an open page is deleted, with the pins of
//   closed pages. (Not at every visit: the clean-up would keep the worker from
//   the page's own requests while it opens.)
//
// The worker takes over at once when it changes (skipWaiting): the pins are
// the same for every version of it. It takes no page that opened without it
// (no clients.claim): such a page got its files from the network, and keeps
// getting them there until its next load.
"use strict";

const BuildCachePrefix = "quersolt-build-";
const StateCache = "quersolt-state";
const BuildList = "build.json";
const Page = "index.html";
const NewestBuild = "newest";
const PinPrefix = "pin/";
// A navigation's pins not yet seen among the open pages, which clean-up keeps.
const opening = new Set();

function Address(file) {
  return new URL(file, self.registration.scope).href;
}

// The worker's own state: which build is the newest kept, and which build
// each open page is pinned to. Each entry is a small text under an address of
// its own that names no file of the page. What this worker has read or
// written is remembered, so that a page's requests wait on no cache but the
// build's own.
const remembered = new Map();
function StateAddress(key) {
  return Address("quersolt-state/" + key);
}
async function ReadState(key) {
  if (!remembered.has(key)) {
    const entry = await caches.match(StateAddress(key), { cacheName: StateCache });
    remembered.set(key, entry ? await entry.text() : null);
  }
  return remembered.get(key);
}
async function WriteState(key, value) {
  if (remembered.get(key) === value) {
    return;
  }
  remembered.set(key, value);
  const state = await caches.open(StateCache);
  await state.put(StateAddress(key), new Response(value));
}
async function ForgetState(state, entry, key) {
  remembered.delete(key);
  await state.delete(entry);
}

async function Hex(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

async function FetchBuildList() {
  const answer = await fetch(Address(BuildList), { cache: "no-store" });
  if (!answer.ok) {
    throw new Error(BuildList + ": " + answer.status);
  }
  return answer.json();
}

// The builds this worker knows to be kept whole.
const kept = new Set();
async function IsKept(build) {
  if (!kept.has(build) &&
      (await caches.match(Address(BuildList), { cacheName: BuildCachePrefix + build }))) {
    kept.add(build);
  }
  return kept.has(build);
}

// One file of the build, from the network, only if it is the file the list names.
async function FetchFile(file, digest, cacheMode) {
  const answer = await fetch(Address(file), { cache: cacheMode });
  if (!answer.ok) {
    throw new Error(file + ": " + answer.status);
  }
  if ((await Hex(await answer.clone().arrayBuffer())) !== digest) {
    throw new Error(file + " is not the build's own");
  }
  return answer;
}

// Fetches every file of the build and keeps them; true once the whole build
// is kept. A second try goes past the browser's HTTP cache, in case it held
// a file of another build.
async function KeepBuild(list) {
  const files = Object.keys(list.files);
  for (const cacheMode of ["no-cache", "reload"]) {
    try {
      const answers = await Promise.all(
        files.map((file) => FetchFile(file, list.files[file], cacheMode)));
      const cache = await caches.open(BuildCachePrefix + list.build);
      await Promise.all(answers.map((answer, i) => cache.put(Address(files[i]), answer)));
      await cache.put(Address(BuildList), new Response(JSON.stringify(list),
                                                       { headers: { "Content-Type": "application/json" } }));
      kept.add(list.build);
      return true;
    } catch (error) {
      console.warn("The page's build " + list.build + " could not be kept: " + error.message);
    }
  }
  return false;
}

// The build a navigation opens: the network's, once it is kept whole; else the
// newest kept. Null when none is kept and the network has none either. A new
// build makes older ones unused but for the pages still open on them.
async function BuildToOpen(event) {
  let list = null;
  try {
    list = await FetchBuildList();
  } catch (error) {
    return ReadState(NewestBuild); // no network
  }
  if ((await IsKept(list.build)) || (await KeepBuild(list))) {
    const newer = (await ReadState(NewestBuild)) !== list.build;
    await WriteState(NewestBuild, list.build);
    if (newer) {
      event.waitUntil(ForgetUnused());
    }
    return list.build;
  }
  return ReadState(NewestBuild);
}

async function OpenPage(event) {
  const page = event.resultingClientId;
  opening.add(page);
  try {
    const build = await BuildToOpen(event);
    const answer = build &&
      (await caches.match(Address(Page), { cacheName: BuildCachePrefix + build }));
    if (!answer) {
      return fetch(event.request); // nothing kept: as if there were no worker
    }
    if (page) {
      await WriteState(PinPrefix + page, build);
    }
    return answer;
  } finally {
    opening.delete(page);
  }
}

// A file the page asks for: from its own build's cache, and from the network
// only when no build is kept that holds it.
async function ServeFile(event) {
  const build = (await ReadState(PinPrefix + event.clientId)) || (await ReadState(NewestBuild));
  const answer = build &&
    (await caches.match(event.request, { cacheName: BuildCachePrefix + build, ignoreSearch: true }));
  return answer || fetch(event.request);
}

// Drops the pins of closed pages, and every build that is neither the newest
// nor pinned.
async function ForgetUnused() {
  const open = new Set((await self.clients.matchAll({ includeUncontrolled: true }))
    .map((client) => client.id));
  const state = await caches.open(StateCache);
  const used = new Set([await ReadState(NewestBuild)]);
  const pinsAt = StateAddress(PinPrefix);
  for (const entry of await state.keys()) {
    if (!entry.url.startsWith(pinsAt)) {
      continue;
    }
    const page = entry.url.slice(pinsAt.length);
    if (open.has(page) || opening.has(page)) {
      used.add(await ReadState(PinPrefix + page));
    } else {
      await ForgetState(state, entry, PinPrefix + page);
    }
  }
  for (const name of await caches.keys()) {
    const build = name.slice(BuildCachePrefix.length);
    if (name.startsWith(BuildCachePrefix) && !used.has(build)) {
      kept.delete(build);
      await caches.delete(name);
    }
  }
}

function IsThePage(url) {
  const scope = new URL(self.registration.scope);
  return url.origin === scope.origin &&
    (url.pathname === scope.pathname || url.pathname === scope.pathname + Page);
}

function IsInScope(url) {
  return url.href.startsWith(self.registration.scope);
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const list = await FetchBuildList();
    if (!(await IsKept(list.build)) && !(await KeepBuild(list))) {
      throw new Error("the page's build " + list.build + " could not be kept");
    }
    await WriteState(NewestBuild, list.build);
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil(ForgetUnused());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || !IsInScope(url)) {
    return;
  }
  if (request.mode === "navigate") {
    if (IsThePage(url)) {
      event.respondWith(OpenPage(event));
    }
    return;
  }
  event.respondWith(ServeFile(event));
});
