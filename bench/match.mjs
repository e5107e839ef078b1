// A small match runner for UCI and xboard engines: each opening is played with both colours
// at "MOVES moves in SECONDS seconds", a few games at a time, chess.js as the arbiter.
//   node match.mjs NODE_MODULES CONCURRENCY MOVES SECONDS OPENINGS PGN ENGINE_A ENGINE_B
// An engine is "uci:PATH[:name=value,...]" or "xboard:PATH[:arg,...]". Prints one line per game
// and the result of engine A as wins-losses-draws, its score and the Elo difference with its
// 95 % error.
import { createRequire } from 'node:module';
import { spawn } from 'node:child_process';
import { appendFileSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const [modules, concurrencyText, movesText, secondsText, openingsFile, pgnFile, engineA, engineB] =
    process.argv.slice(2);
const { Chess } = createRequire(path.join(path.resolve(modules), 'x.js'))('chess.js');
const Concurrency = Number(concurrencyText);
const MovesPerPeriod = Number(movesText);
const PeriodMs = Number(secondsText) * 1000;
const LongestGamePlies = 400;
const TimeGraceMs = 500;  // a move may overrun the clock this much before it loses on time
const StartupMs = 10000;

function parseEngine(engine) {
    const [kind, file, extra] = engine.split(':');
    const items = extra ? extra.split(',') : [];
    return { kind, file, items, name: engine };
}

// One engine process: lines in, a promise for the next line that a test accepts.
class Engine {
    constructor(engine) {
        this.engine = engine;
        const args = engine.kind === 'xboard' ? engine.items : [];
        this.proc = spawn(engine.file, args, { stdio: ['pipe', 'pipe', 'ignore'] });
        this.buffer = '';
        this.waiters = [];
        this.proc.stdout.on('data', (data) => this.receive(data.toString()));
        this.proc.on('exit', () => this.receive('\nexited\n'));
    }

    receive(text) {
        this.buffer += text;
        let k;
        while ((k = this.buffer.indexOf('\n')) >= 0) {
            const line = this.buffer.slice(0, k).trim();
            this.buffer = this.buffer.slice(k + 1);
            const w = this.waiters[0];
            if (w && (w.test(line) || line === 'exited')) {
                this.waiters.shift();
                w.resolve(line);
            }
        }
    }

    send(line) {
        if (this.proc.stdin.writable) {
            this.proc.stdin.write(line + '\n');
        }
    }

    wait(test, ms) {
        return new Promise((resolve) => {
            const w = { test, resolve };
            this.waiters.push(w);
            setTimeout(() => {
                const i = this.waiters.indexOf(w);
                if (i >= 0) {
                    this.waiters.splice(i, 1);
                    resolve(null);
                }
            }, ms);
        });
    }

    async start() {
        if (this.engine.kind === 'uci') {
            this.send('uci');
            await this.wait((l) => l === 'uciok', StartupMs);
            for (const item of this.engine.items) {
                const [name, value] = item.split('=');
                this.send(`setoption name ${name} value ${value}`);
            }
            this.send('isready');
            await this.wait((l) => l === 'readyok', StartupMs);
        } else {
            this.send('xboard');
            this.send('protover 2');
            this.send('easy');
            this.send('nopost');
        }
    }

    async newGame(moves) {
        this.history = moves.slice();
        if (this.engine.kind === 'uci') {
            this.send('ucinewgame');
            this.send('isready');
            await this.wait((l) => l === 'readyok', StartupMs);
        } else {
            this.send('new');
            this.send(`level ${MovesPerPeriod} 0:${String(PeriodMs / 1000).padStart(2, '0')} 0`);
            this.send('force');
            for (const m of moves) {
                this.send(m);
            }
        }
    }

    // The engine's move (coordinates) for the position after history, or null.
    async think(clocks, movesToGo, white) {
        const own = white ? clocks[0] : clocks[1];
        const other = white ? clocks[1] : clocks[0];
        const limit = own + TimeGraceMs + 2000;
        if (this.engine.kind === 'uci') {
            const moves = this.history.length ? ' moves ' + this.history.join(' ') : '';
            this.send('position startpos' + moves);
            this.send(`go wtime ${Math.max(1, clocks[0] | 0)} btime ${Math.max(1, clocks[1] | 0)}` +
                      ` movestogo ${movesToGo}`);
            const line = await this.wait((l) => l.startsWith('bestmove'), limit);
            return line && line !== 'exited' ? line.split(/\s+/)[1] : null;
        }
        this.send(`time ${Math.max(1, own / 10 | 0)}`);
        this.send(`otim ${Math.max(1, other / 10 | 0)}`);
        this.send('go');
        const line = await this.wait((l) => /^move\s/.test(l) || /^\d+\.\s*\.\.\.\s/.test(l), limit);
        this.send('force');
        if (!line || line === 'exited') {
            return null;
        }
        return line.split(/\s+/).pop();
    }

    played(move) {
        this.history.push(move);
        if (this.engine.kind === 'xboard') {
            this.send(move);
        }
    }

    quit() {
        this.send('quit');
        setTimeout(() => this.proc.kill(), 1000);
    }
}

function applyMove(chess, text) {
    const m = /^([a-h][1-8])([a-h][1-8])([qrbn]?)$/.exec(text || '');
    try {
        if (m) {
            return chess.move({ from: m[1], to: m[2], promotion: m[3] || undefined });
        }
        return chess.move(text);
    } catch {
        return null;
    }
}

function coordinates(move) {
    return move.from + move.to + (move.promotion || '');
}

// One game; the result from white's view "1-0", "0-1" or "1/2-1/2", and the reason.
async function playGame(white, black, opening) {
    const chess = new Chess();
    const moves = [];
    for (const m of opening) {
        moves.push(coordinates(applyMove(chess, m)));
    }
    await white.newGame(moves);
    await black.newGame(moves);
    const clocks = [PeriodMs, PeriodMs];
    const made = [0, 0];
    while (!chess.isGameOver() && chess.history().length < LongestGamePlies) {
        const side = chess.turn() === 'w' ? 0 : 1;
        const engine = side === 0 ? white : black;
        const togo = MovesPerPeriod - (made[side] % MovesPerPeriod);
        const start = Date.now();
        const text = await engine.think(clocks, togo, side === 0);
        clocks[side] -= Date.now() - start;
        const move = applyMove(chess, text);
        if (!move) {
            return { result: side === 0 ? '0-1' : '1-0', reason: `illegal or no move ${text}`, chess };
        }
        if (clocks[side] < -TimeGraceMs) {
            return { result: side === 0 ? '0-1' : '1-0', reason: 'time', chess };
        }
        made[side] += 1;
        if (made[side] % MovesPerPeriod === 0) {
            clocks[side] += PeriodMs;
        }
        const c = coordinates(move);
        white.played(c);
        black.played(c);
    }
    if (chess.isCheckmate()) {
        return { result: chess.turn() === 'w' ? '0-1' : '1-0', reason: 'mate', chess };
    }
    return { result: '1/2-1/2', reason: chess.isGameOver() ? 'draw' : 'length', chess };
}

function eloOf(score) {
    const p = Math.min(Math.max(score, 0.001), 0.999);
    return -400 * Math.log10(1 / p - 1);
}

async function main() {
    const openings = readFileSync(openingsFile, 'utf8').split('\n').map((l) => l.trim())
        .filter((l) => l && !l.startsWith('#')).map((l) => l.split(/\s+/));
    const a = parseEngine(engineA);
    const b = parseEngine(engineB);
    const jobs = [];
    openings.forEach((o, i) => {
        jobs.push({ o, aWhite: true, n: 2 * i + 1 });
        jobs.push({ o, aWhite: false, n: 2 * i + 2 });
    });
    writeFileSync(pgnFile, '');
    const tally = { w: 0, l: 0, d: 0 };
    const points = [];
    async function worker() {
        while (jobs.length) {
            const job = jobs.shift();
            const ea = new Engine(a);
            const eb = new Engine(b);
            await ea.start();
            await eb.start();
            const [white, black] = job.aWhite ? [ea, eb] : [eb, ea];
            const { result, reason, chess } = await playGame(white, black, job.o);
            ea.quit();
            eb.quit();
            const p = result === '1/2-1/2' ? 0.5 : (result === '1-0') === job.aWhite ? 1 : 0;
            points.push(p);
            if (p === 1) tally.w++; else if (p === 0) tally.l++; else tally.d++;
            chess.header('White', job.aWhite ? a.name : b.name, 'Black', job.aWhite ? b.name : a.name,
                         'Result', result, 'Round', String(job.n), 'Termination', reason);
            appendFileSync(pgnFile, chess.pgn() + '\n\n');
            console.log(`game ${job.n}: ${job.aWhite ? 'A white' : 'A black'} ${result} (${reason})`);
        }
    }
    await Promise.all(Array.from({ length: Concurrency }, worker));
    const n = points.length;
    const score = points.reduce((s, p) => s + p, 0) / n;
    const variance = points.reduce((s, p) => s + (p - score) ** 2, 0) / n;
    const margin = 1.96 * Math.sqrt(variance / n);
    const elo = eloOf(score);
    const error = (eloOf(Math.min(score + margin, 0.999)) - eloOf(Math.max(score - margin, 0.001))) / 2;
    console.log(`result: ${tally.w}-${tally.l}-${tally.d} score ${(100 * score).toFixed(1)} % ` +
                `elo ${elo.toFixed(0)} +- ${error.toFixed(0)} games ${n}`);
}

main();
