// Which lines of a page's text a screen reader cannot find in the
// accessibility tree. A line is found in a node whose name or text holds it
// as whole words (a button's name holds all the lines drawn on it), and the
// page's lines must be found in the page's own order: a caption missing
// from its place is not excused by the same word somewhere further on.

export const normalise = (text) => text.replace(/\s+/g, ' ').trim();

const linesOf = (text) => text.split('\n').map(normalise).filter(Boolean);

const holds = (nodeLines, line) => nodeLines.some((held) => ` ${held} `.includes(` ${line} `));

/**
 * `pageLines` in the page's order, `nodes` in tree order ({ name, text });
 * answers the fewest page lines that must be left out for the rest to be
 * found in order, several lines in one node allowed.
 */
export function unreadLines(pageLines, nodes) {
  const held = nodes.map((node) => [...linesOf(node.name), ...linesOf(node.text)]);
  const rows = pageLines.length;
  const columns = held.length;
  // best[i][j]: how many of the lines from i on can be found in the nodes from j on.
  const best = Array.from({ length: rows + 1 }, () => new Array(columns + 1).fill(0));
  const found = (i, j) => holds(held[j], pageLines[i]);
  for (let i = rows - 1; i >= 0; i -= 1) {
    for (let j = columns - 1; j >= 0; j -= 1) {
      best[i][j] = Math.max(best[i + 1][j], best[i][j + 1], found(i, j) ? 1 + best[i + 1][j] : 0);
    }
  }
  const missing = [];
  for (let i = 0, j = 0; i < rows; ) {
    if (j < columns && found(i, j) && best[i][j] === 1 + best[i + 1][j]) {
      i += 1;
    } else if (j < columns && best[i][j] === best[i][j + 1]) {
      j += 1;
    } else {
      missing.push(pageLines[i]);
      i += 1;
    }
  }
  return missing;
}
