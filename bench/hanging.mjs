// How often a player leaves material hanging: a move after which a deeper look (stockfish at a
// fixed depth) finds the mover three pawns or more worse than before it.
//   node hanging.mjs NODE_MODULES STOCKFISH DEPTH NAME GAMES.pgn...
// NAME: a part of the White or Black tag that names the player. Prints the moves looked at, the
// ones that lost three pawns or more, and their share.
import { createRequire } from 'node:module';
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';

const [modules, stockfish, depthText, name, ...files] = process.argv.slice(2);
const { Chess } = createRequire(path.join(path.resolve(modules), 'x.js'))('chess.js');
const Depth = Number(depthText);
const LossCentipawns = 300;
const DecidedCentipawns = 600;  // a position already won or lost this clearly is not counted
const MateCentipawns = 10000;

const engine = spawn(stockfish, [], { stdio: ['pipe', 'pipe', 'ignore'] });
let buffer = '';
let waiting = null;
let lastScore = 0;
engine.stdout.on('data', (data) => {
    buffer += data.toString();
    let k;
    while ((k = buffer.indexOf('\n')) >= 0) {
        const line = buffer.slice(0, k).trim();
        buffer = buffer.slice(k + 1);
        const m = / score (cp|mate) (-?\d+)/.exec(line);
        if (m) {
            const v = Number(m[2]);
            lastScore = m[1] === 'cp' ? v : Math.sign(v) * MateCentipawns;
        }
        if (line.startsWith('bestmove') && waiting) {
            const w = waiting;
            waiting = null;
            w(lastScore);
        }
    }
});

// The side to move's value of the position.
function evaluate(fen) {
    return new Promise((resolve) => {
        waiting = resolve;
        lastScore = 0;
        engine.stdin.write(`position fen ${fen}\ngo depth ${Depth}\n`);
    });
}

async function main() {
    engine.stdin.write('uci\nsetoption name Threads value 1\nisready\n');
    let looked = 0;
    let lost = 0;
    for (const file of files) {
        const games = readFileSync(file, 'utf8').split(/\n\n(?=\[Event)/).filter((g) => g.trim());
        for (const text of games) {
            const game = new Chess();
            game.loadPgn(text);
            const headers = game.header();
            const colour = (headers.White || '').includes(name) ? 'w'
                : (headers.Black || '').includes(name) ? 'b' : null;
            if (!colour) {
                continue;
            }
            const replay = new Chess();
            for (const move of game.history()) {
                if (replay.turn() === colour && !replay.isGameOver()) {
                    const before = await evaluate(replay.fen());
                    replay.move(move);
                    if (replay.isGameOver()) {
                        continue;
                    }
                    const after = -(await evaluate(replay.fen()));
                    if (Math.abs(before) < DecidedCentipawns) {
                        looked += 1;
                        lost += before - after >= LossCentipawns ? 1 : 0;
                    }
                } else {
                    replay.move(move);
                }
            }
        }
    }
    engine.stdin.write('quit\n');
    const share = looked ? (100 * lost) / looked : 0;
    console.log(`moves ${looked} hanging ${lost} share ${share.toFixed(1)} %`);
}

main();
