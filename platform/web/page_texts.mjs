// Puts the page's own texts into its HTML: the translations of po/<language>/web.po for every
// catalogue given replace the PageTexts placeholder as { language: { German: text } }. A
// catalogue it cannot read fails the build.
//   node page_texts.mjs INDEX.html OUTPUT.html po/en/web.po...
import { readFileSync, writeFileSync } from 'node:fs';
import { basename, dirname } from 'node:path';

const Placeholder = '/*@PAGE_TEXTS@*/{}';

// The translated entries of a PO file: msgid to msgstr, without the header, fuzzy entries and
// entries with a context (the page has none).
function translations(path) {
  const found = {};
  for (const entry of readFileSync(path, 'utf8').split(/\n\s*\n/)) {
    const fields = {};
    let field = null, fuzzy = false;
    for (const line of entry.split('\n').map(l => l.trim()).filter(l => l)) {
      if (line.startsWith('#')) {
        fuzzy ||= /^#,.*\bfuzzy\b/.test(line);
        continue;
      }
      const start = /^(msgctxt|msgid|msgstr)\s+(".*")$/.exec(line);
      if (start) {
        field = start[1];
        fields[field] = JSON.parse(start[2]);
      } else if (field && line.startsWith('"')) {
        fields[field] += JSON.parse(line);
      } else {
        throw new Error(`${path}: cannot read the line ${line}`);
      }
    }
    if (fields.msgid && fields.msgstr && !fuzzy && fields.msgctxt === undefined) {
      found[fields.msgid] = fields.msgstr;
    }
  }
  return found;
}

const [input, output, ...catalogues] = process.argv.slice(2);
const page = readFileSync(input, 'utf8');
if (page.split(Placeholder).length !== 2) {
  throw new Error(`${input}: the placeholder ${Placeholder} must stand there once`);
}
const texts = {};
for (const path of catalogues) texts[basename(dirname(path))] = translations(path);
// No text may close the script it stands in.
const script = JSON.stringify(texts).replace(/</g, '\\u003c');
writeFileSync(output, page.replace(Placeholder, () => script));
