// Usage: extract-props.js PACKAGE CONTENT_DIR OUTPUT_DIR
// Copies each prop that a content file names out of the package into a file of its own, so that the game never
// parses the whole package. Unknown names are left for the content check to report.
const fs = require('fs');
const path = require('path');

const [packageFile, contentDir, outputDir] = process.argv.slice(2);

function* namesIn(dir) {
  for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
    const file = path.join(dir, entry.name);
    if (entry.isDirectory()) {
      yield* namesIn(file);
    } else if (/\.(svg|yaml|json)$/.test(file)) {
      for (const match of fs.readFileSync(file, 'utf8').matchAll(/props\/([a-z0-9-]+)/g)) yield match[1];
    }
  }
}

const {icons, aliases} = JSON.parse(fs.readFileSync(packageFile, 'utf8'));
const wanted = new Map();
for (const name of fs.existsSync(contentDir) ? namesIn(contentDir) : []) {
  const icon = {...icons[aliases[name]?.parent ?? name], ...aliases[name]};
  if (icon.body) wanted.set(`${name}.json`, JSON.stringify(icon));
}

fs.mkdirSync(outputDir, {recursive: true});
for (const file of fs.readdirSync(outputDir)) {
  if (!wanted.has(file)) fs.rmSync(path.join(outputDir, file));
}
for (const [file, text] of wanted) fs.writeFileSync(path.join(outputDir, file), text);
