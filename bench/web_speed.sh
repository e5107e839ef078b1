#!/bin/bash
# The web page's bench (index.html?bench in headless chromium) against the native
# rochadix-uci's in turns: each run's nodes per second, their medians and the page's share of
# native (median against median; the range is each run against the native run beside it: the
# machine's load moves both). The program runs on CORE; the browser gets CORE and the one after
# it, where its compiler works beside the page (held to one core, the browser's low-priority
# compiler waits behind the page and a first visit runs longer on the quick compile:
# BROWSER_CORES=CORE shows that). A visit to the page again in the same browser starts with the
# optimised code it kept.
#   bench/web_speed.sh [SITE_DIR] [path/to/rochadix-uci]      RUNS=3 CORE=2 by default
# Needs chromium and puppeteer-core in build/tests/e2e/web (./test.sh installs both).
set -euo pipefail
site=$(realpath "${1:-build-web}")
native=$(realpath "${2:-build/rochadix-uci}")
runs=${RUNS:-3}
core=${CORE:-2}
browser_cores=${BROWSER_CORES:-$core,$((core + 1))}
modules=$(realpath build/tests/e2e/web/node_modules)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf '#!/bin/sh\nexec taskset -c %s %s "$@"\n' "$browser_cores" "$(command -v chromium)" \
    >"$scratch/chromium"
chmod +x "$scratch/chromium"
cat >"$scratch/page.mjs" <<'SCRIPT'
import { createRequire } from 'node:module';
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { extname, join } from 'node:path';
const [site, modules, chromium, visits] = process.argv.slice(2);
const puppeteer = createRequire(join(modules, 'x.js'))('puppeteer-core');
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = createServer((request, response) => {
  const name = new URL(request.url, 'http://x').pathname.replace(/^\/$/, '/index.html');
  try {
    const body = readFileSync(join(site, name));
    response.writeHead(200, { 'Content-Type': types[extname(name)] || 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const browser = await puppeteer.launch({ executablePath: chromium, headless: true,
                                         args: ['--no-sandbox', '--disable-gpu'] });
for (let visit = 0; visit < Number(visits); visit++) {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html?bench`);
  await page.waitForFunction(() => /Nodes searched/.test(
      document.getElementById('ausgabe').textContent), { timeout: 300000 });
  const text = await page.evaluate(() => document.getElementById('ausgabe').textContent);
  console.log(/Total: .* nps (\d+)/.exec(text)[1]);
  await page.close();
}
await browser.close();
server.close();
SCRIPT
first=() again=() native_runs=()
for ((run = 0; run < runs; run++)); do
    visits=($(node "$scratch/page.mjs" "$site" "$modules" "$scratch/chromium" 2))
    first+=("${visits[0]}")
    again+=("${visits[1]}")
    native_runs+=($(echo bench | taskset -c "$core" "$native" | sed -n 's/^Total: .* nps //p'))
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Each run's share against the native run beside it gives the range.
share_range() {
    local -n page=$1
    for ((run = 0; run < runs; run++)); do
        echo "${page[run]} ${native_runs[run]}"
    done | awk '{ print $1 / $2 }' | sort -n | awk 'NR == 1 { low = $1 } END { printf "%.2f-%.2f", low, $1 }'
}
echo "native nps:          ${native_runs[*]}"
echo "page, first visit:   ${first[*]}"
echo "page, next visit:    ${again[*]}"
awk -v n="$(median "${native_runs[@]}")" -v f="$(median "${first[@]}")" -v a="$(median "${again[@]}")" \
    -v fr="$(share_range first)" -v ar="$(share_range again)" \
    'BEGIN { printf "median: native %d, page first visit %d (%.2f, runs %s), next visit %d (%.2f, runs %s)\n", n, f, f / n, fr, a, a / n, ar }'
