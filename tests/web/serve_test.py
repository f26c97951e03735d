#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""scripts/web.sh: builds the page, says its address on 127.0.0.1 at the port
asked for, serves the page's files there until stopped; refuses a port that is
none."""

import os
import re
import signal
import socket
import subprocess
import sys
import unittest
import urllib.request

WEB_SH = None


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class ServeTest(unittest.TestCase):
    def test_serves_the_page_at_the_address_it_says(self):
        port = free_port()
        server = subprocess.Popen(["bash", WEB_SH, "--port", str(port)], stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, text=True, start_new_session=True)
        try:
            said = None
            for line in server.stdout:
                found = re.search(r"at (http://\S+/)", line)
                if found:
                    said = found.group(1)
                    break
            self.assertEqual(said, f"http://127.0.0.1:{port}/")
            with urllib.request.urlopen(said, timeout=60) as answer:
                page = answer.read().decode()
            self.assertIn('<canvas id="device"', page)
            self.assertIn('src="quersolt.js"', page)
            # Nothing from elsewhere: every address the page names is its own.
            self.assertNotRegex(page, r'(src|href)="(https?:)?//')
            self.assertIsNone(server.poll(), "the server stopped on its own")
        finally:
            os.killpg(server.pid, signal.SIGINT)
            server.wait(timeout=60)

    def test_refuses_a_port_that_is_none(self):
        for port in ("eighty", "0", "70000"):
            refused = subprocess.run(["bash", WEB_SH, "--port", port], capture_output=True,
                                     text=True, timeout=60)
            self.assertEqual(refused.returncode, 2, port)
            self.assertIn("usage", refused.stderr)


if __name__ == "__main__":
    WEB_SH = sys.argv.pop(1)
    unittest.main(verbosity=2)
