#!/usr/bin/env node
// Replays the rail programs of `--gcode` in an interpreter written by others (the npm
// package gcode-toolpath) and checks that every shot fires where `--plan` puts it, that the
// rail approaches every shot forwards and that it ends back at the first shot, in absolute
// moves again. With a grid of stacks the same holds on the two tile axes: every tile's every
// shot where the plan's x_mm and y_mm put it, each tile approached forwards on both axes, and
// the end back at the first tile.
//   check_gcode.js PROGRAM WORKDIR
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const Toolpath = require('gcode-toolpath');

const [program, work] = process.argv.slice(2);
fs.mkdirSync(work, { recursive: true });

const MU = '\u03bc';
const cases = [
  {
    name: 'grbl_z_rounded_with_backlash_and_speed',
    axis: 'z',
    shutter: 'M8',
    profile: {
      [`Rail Increment (${MU}m)`]: '1.25', 'Backlash (mm)': '0.05', 'Rail Speed (mm/s)': '5',
      'Settle Time (s)': '1', 'Exposure Time (s)': '0.5', 'Shot Interval (s)': '0.4',
    },
  },
  {
    // 3 × 0.3125 μm = 937.5 nm: the moves alternate between 937 and 938 nm.
    name: 'marlin_x_microsteps_without_speed',
    axis: 'x',
    shutter: 'M240',
    profile: {
      [`Rail Increment (${MU}m)`]: '0.3125', 'Step Overlap (%)': '92', 'Backlash (mm)': '0.1',
      'G-code Dialect': 1, 'Rail Axis': 1, 'Shutter On G-code': 'M240', 'Shutter Off G-code': '',
    },
  },
  {
    name: 'grbl_y_shown_step_of_a_camera_lens',
    axis: 'y',
    shutter: 'M8',
    profile: {
      'Lens Type': 0, 'Rail F-stop': '4', 'Rail Axis': 2, 'Object Scale (mm)': '12',
      'Backlash (mm)': '0.2',
    },
  },
  {
    // 3 x 2 tiles on X and Y, stacks centred on the rail's position.
    name: 'grbl_z_grid_of_centred_stacks',
    axis: 'z',
    tiles: ['x', 'y'],
    shutter: 'M8',
    profile: {
      [`Rail Increment (${MU}m)`]: '1.25', 'Backlash (mm)': '0.05', 'Rail Speed (mm/s)': '5',
      'Object Scale (mm)': '0.05', 'Subject Width (mm)': '5', 'Subject Height (mm)': '2',
      'Stack Start': 1,
    },
  },
  {
    // A rail on X moves the tiles on Y and Z; microsteps, a 35 % overlap, one row.
    name: 'marlin_x_row_of_tiles_in_microsteps',
    axis: 'x',
    tiles: ['y', 'z'],
    shutter: 'M240',
    profile: {
      [`Rail Increment (${MU}m)`]: '0.3125', 'Step Overlap (%)': '92', 'Backlash (mm)': '0.1',
      'G-code Dialect': 1, 'Rail Axis': 1, 'Shutter On G-code': 'M240', 'Shutter Off G-code': '',
      'Object Scale (mm)': '0.02', 'Subject Width (mm)': '7.3', 'Tile Overlap (%)': '35',
    },
  },
  {
    // A rail on Y: the tiles on X and Z, a column of them, the stacks centred.
    name: 'grbl_y_column_of_tiles_of_a_camera_lens',
    axis: 'y',
    tiles: ['x', 'z'],
    shutter: 'M8',
    profile: {
      'Lens Type': 0, 'Rail F-stop': '4', 'Rail Axis': 2, 'Object Scale (mm)': '2',
      'Backlash (mm)': '0.2', 'Subject Height (mm)': '40', 'Stack Start': 1,
    },
  },
];

function run(args) {
  return execFileSync(program, args, { encoding: 'utf8', maxBuffer: 1 << 28 });
}

// Millimetres as whole nanometres, from the text ("0.007500", "-1.5") alone.
function nanometres(text) {
  const negative = text.startsWith('-');
  const [whole, fraction = ''] = (negative ? text.slice(1) : text).split('.');
  const nm = Number(whole) * 1e6 + Number(fraction.padEnd(6, '0'));
  return negative ? -nm : nm;
}

// Each shot of the plan's CSV: its rail position and its tile's, in whole nanometres.
function planShots(csv) {
  const shots = [];
  let columns = null;
  for (const line of csv.split('\n')) {
    if (line.startsWith('shot,')) {
      columns = line.split(',');
      continue;
    }
    if (!columns || !/^\d+,/.test(line)) continue;
    const cells = line.split(',');
    const cell = (name) => (columns.includes(name) ? nanometres(cells[columns.indexOf(name)]) : 0);
    shots.push({ rail: cell('position_mm'), x: cell('x_mm'), y: cell('y_mm'), tile: cell('tile') });
  }
  return shots;
}

let failed = 0;
for (const c of cases) {
  const file = path.join(work, `${c.name}.json`);
  fs.writeFileSync(file, JSON.stringify(c.profile));
  const expected = planShots(run(['--plan', file]));
  const gcode = run(['--gcode', file]);
  const tiles = c.tiles || [];
  const axes = [c.axis, ...tiles];

  const fired = [];
  const problems = [];
  const previous = Object.fromEntries(axes.map((a) => [a, 0]));
  const lastMove = Object.fromEntries(axes.map((a) => [a, 0]));
  const toolpath = new Toolpath({});
  toolpath.loadFromStringSync(gcode, (data) => {
    const position = toolpath.getPosition();
    for (const a of axes) {
      if (position[a] !== previous[a]) {
        lastMove[a] = position[a] - previous[a];
        previous[a] = position[a];
      }
    }
    if (data.words.some(([letter, code]) => `${letter}${code}` === c.shutter)) {
      const at = Object.fromEntries(axes.map((a) => [a, Math.round(position[a] * 1e6)]));
      fired.push(at);
      const n = fired.length;
      const modal = toolpath.getModal();
      if (modal.units !== 'G21' || modal.distance !== 'G91') {
        problems.push(`shot ${n} in ${modal.units} ${modal.distance}`);
      }
      const first = n === 1 || (expected[n - 1] && expected[n - 1].tile !== expected[n - 2].tile);
      if (!first || lastMove[c.axis] !== 0) {
        if (!(lastMove[c.axis] > 0)) problems.push(`shot ${n} approached backwards`);
      }
      if (first) {
        for (const a of tiles) {
          if (!(lastMove[a] > 0)) problems.push(`shot ${n}: its tile approached backwards on ${a}`);
        }
      }
    }
  });
  if (toolpath.getModal().distance !== 'G90') {
    problems.push('the controller is left in relative moves');
  }
  if (fired.length !== expected.length) {
    problems.push(`${fired.length} shots fired, the plan has ${expected.length}`);
  }
  for (let i = 0; i < Math.min(fired.length, expected.length); ++i) {
    const want = { [c.axis]: expected[i].rail };
    if (tiles.length > 0) {
      want[tiles[0]] = expected[i].x;
      want[tiles[1]] = expected[i].y;
    }
    const wrong = axes.filter((a) => fired[i][a] !== (want[a] || 0));
    if (wrong.length > 0) {
      const where = (p) => axes.map((a) => `${a} ${p[a] || 0} nm`).join(', ');
      problems.push(`shot ${i + 1} at ${where(fired[i])}, the plan says ${where(want)}`);
      break;
    }
  }
  for (const a of axes) {
    if (Math.round(toolpath.getPosition()[a] * 1e6) !== 0) {
      problems.push(`ends at ${a} ${toolpath.getPosition()[a]} mm, not where it started`);
    }
  }
  for (const other of ['x', 'y', 'z'].filter((a) => !axes.includes(a))) {
    if (toolpath.getPosition()[other] !== 0) problems.push(`the ${other} axis moved`);
  }
  const tileCount = new Set(expected.map((shot) => shot.tile)).size;
  if (tiles.length > 0 && tileCount < 3) problems.push('the plan has too few tiles to tell');
  if (expected.length < 2) problems.push('the plan has too few shots to tell');
  if (problems.length > 0) {
    ++failed;
    console.log(`${c.name}: ${problems.join('; ')}`);
  } else {
    const grid = tiles.length > 0 ? ` in ${tileCount} tiles` : '';
    console.log(`${c.name}: ${fired.length} shots${grid} where the plan puts them`);
  }
}
process.exit(failed === 0 ? 0 : 1);
