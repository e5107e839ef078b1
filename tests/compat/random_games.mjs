// Random legal games written by another PGN library (chess.js), and the final position of each:
//   node random_games.mjs NODE_MODULES COUNT GAMES.pgn FINAL.fen
// The library is slow to play a move (it writes the SAN and two FENs of each), so the games are
// played by a few threads, each game from a seed of its own number: the same file every run.
import { createRequire } from 'node:module';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { Worker, isMainThread, parentPort, workerData } from 'node:worker_threads';

const Threads = 4;
const StartPositionEvery = 5;  // every fifth game starts from a set-up position
const ShortGamePlies = 120;
const LongGamePlies = 400;     // one game in five, for promotions and bare endings

function generator(game) {
    let seed = (game + 1) * 0x9e3779b9;
    return (n) => {
        seed = (seed + 0x6d2b79f5) | 0;
        let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) % n;
    };
}

function playRandom(chess, plies, random) {
    const sans = [];
    for (let i = 0; i < plies; ++i) {
        const moves = chess.moves();
        if (moves.length === 0) {
            break;
        }
        sans.push(chess.move(moves[random(moves.length)]).san);
    }
    return sans;
}

// A few random moves from the initial position, black to move in every other such game.
function startFen(Chess, game, random) {
    const chess = new Chess();
    const plies = 2 * (1 + random(10)) + (game % (2 * StartPositionEvery) === 0 ? 1 : 0);
    playRandom(chess, plies, random);
    return chess.moves().length > 0 ? chess.fen() : null;
}

function resultOf(chess) {
    if (chess.isCheckmate()) {
        return chess.turn() === 'w' ? '0-1' : '1-0';
    }
    return chess.isStalemate() ? '1/2-1/2' : '*';
}

function writeGame(Chess, game) {
    const random = generator(game);
    const fen = game % StartPositionEvery === 0 ? startFen(Chess, game, random) : null;
    const chess = fen ? new Chess(fen) : new Chess();
    const limit = random(5) === 0 ? LongGamePlies : ShortGamePlies;
    const sans = playRandom(chess, 1 + random(limit), random);
    const result = resultOf(chess);
    const tags = [
        ['Event', `Random ${game}`], ['Site', 'chess.js'], ['Date', '2026.12.25'],
        ['Round', String(game)], ['White', 'A'], ['Black', 'B'], ['Result', result],
    ];
    if (fen) {
        tags.push(['SetUp', '1'], ['FEN', fen]);
    }
    const words = [];
    const first = fen ? fen.split(' ') : ['', 'w', '', '', '', '1'];
    let number = Number(first[5]);
    let white = first[1] === 'w';
    if (!white) {
        words.push(`${number}...`);
    }
    for (const san of sans) {
        if (white) {
            words.push(`${number}.`);
        }
        words.push(san);
        number += white ? 0 : 1;
        white = !white;
    }
    words.push(result);
    const header = tags.map(([name, value]) => `[${name} "${value}"]`).join('\n');
    return { pgn: `${header}\n\n${words.join(' ')}\n`, fen: chess.fen({ forceEnpassantSquare: true }) };
}

if (isMainThread) {
    const [modules, count, pgnPath, fenPath] = process.argv.slice(2);
    const games = Number(count);
    const slices = await Promise.all(Array.from({ length: Threads }, (_, thread) =>
        new Promise((resolve, reject) => {
            const worker = new Worker(new URL(import.meta.url),
                                      { workerData: { modules, games, thread } });
            worker.on('message', resolve);
            worker.on('error', reject);
        })));
    const written = [];
    for (let game = 1; game <= games; ++game) {
        written.push(slices[(game - 1) % Threads][Math.floor((game - 1) / Threads)]);
    }
    writeFileSync(pgnPath, written.map((g) => g.pgn).join('\n'));
    writeFileSync(fenPath, written.map((g) => g.fen).join('\n') + '\n');
} else {
    const { modules, games, thread } = workerData;
    const { Chess } = createRequire(path.join(path.resolve(modules), 'x.js'))('chess.js');
    const mine = [];
    for (let game = thread + 1; game <= games; game += Threads) {
        mine.push(writeGame(Chess, game));
    }
    parentPort.postMessage(mine);
}
