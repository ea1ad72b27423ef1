// A D-Bus session of the test's own with the AT-SPI bus on it, so that the
// application started in it registers its accessibility tree there and only
// there. Each bus runs in a process group of its own, which the services it
// starts (the accessibility bus's daemon, the registry) join; the groups are
// ended when the test's process exits, after the application.
import { execFileSync, spawn } from 'node:child_process';
import { until } from './driver_session.mjs';

function firstLine(stream) {
  return new Promise((resolve, reject) => {
    let text = '';
    stream.on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(text.split('\n')[0].trim());
    });
    stream.on('end', () => reject(new Error('the session bus did not start')));
  });
}

function nameHasOwner(env, name) {
  const reply = execFileSync('dbus-send', ['--session', '--print-reply', '--dest=org.freedesktop.DBus',
    '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner', `string:${name}`], { env }).toString();
  return /boolean true/.test(reply);
}

const groups = [];
process.on('exit', () => {
  for (const pid of groups) {
    try {
      process.kill(-pid, 'SIGTERM');
    } catch {
      // already gone
    }
  }
});

/**
 * Starts the session bus and `launcher` (at-spi-bus-launcher) in `env`, which
 * must name a private XDG_RUNTIME_DIR; resolves, once the accessibility bus
 * is offered, to the environment for the application and for the reader.
 */
export async function startAccessibilityBus(launcher, env) {
  const session = spawn('dbus-daemon', ['--session', '--nofork', '--print-address=1'], {
    detached: true, env, stdio: ['ignore', 'pipe', 'ignore'],
  });
  groups.push(session.pid);
  const busEnv = { ...env, DBUS_SESSION_BUS_ADDRESS: await firstLine(session.stdout) };
  groups.push(spawn(launcher, [], { detached: true, env: busEnv, stdio: 'ignore' }).pid);
  // Asked for before it is there, the session bus would start a launcher of
  // its own from the system's service file.
  await until(() => nameHasOwner(busEnv, 'org.a11y.Bus'), 'the accessibility bus');
  return busEnv;
}
