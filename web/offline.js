// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lets the page open with no network after one visit: registers the service
// worker (service-worker.js), which keeps the page's files. Browsers run
// service workers only on pages served over HTTPS or from this machine
// (localhost); elsewhere, and opened from the disk, the page simply needs
// the network every time.
"use strict";

(function () {
  if (!("serviceWorker" in navigator) || !window.isSecureContext) {
    return;
  }
  navigator.serviceWorker.register("service-worker.js").catch(function (error) {
    console.warn("The page will need the network next time: " + error.message);
  });
})();
