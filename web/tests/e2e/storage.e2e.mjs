import assert from 'node:assert/strict';
import { test } from 'node:test';
import { usePage } from './harness.mjs';

const app = usePage();

const KEYS = ['people', 'done', 'cases', 'business', 'industry'].map((name) => `qm-hostcraft-${name}`);

const storedValues = (page) =>
  page.evaluate((keys) => Object.fromEntries(keys.map((key) => [key, localStorage.getItem(key)])), KEYS);

test('a first start writes the five keys with their defaults, in order', async () => {
  const page = await app.open({
    init: () => {
      const setItem = Storage.prototype.setItem;
      window.__writes = [];
      Storage.prototype.setItem = function (key, value) {
        window.__writes.push(key);
        return setItem.call(this, key, value);
      };
    },
  });
  assert.deepEqual(await page.evaluate(() => window.__writes), KEYS);
  assert.deepEqual(await storedValues(page), {
    'qm-hostcraft-people':
      '[{"id":"p1","name":"Robin Ashby","role":"Server","department":"Restaurant"},' +
      '{"id":"p2","name":"Kai Mendel","role":"Host","department":"Restaurant"},' +
      '{"id":"p3","name":"Noor Castell","role":"Associate","department":"Retail"}]',
    'qm-hostcraft-done': '{}',
    'qm-hostcraft-cases': '[]',
    'qm-hostcraft-business': '"Your Business"',
    'qm-hostcraft-industry': '"Restaurant"',
  });
});

test('stored values of the wrong shape leave the page running and are kept', async () => {
  const seeded = {
    'qm-hostcraft-people': '{"p1":"Robin"}',
    'qm-hostcraft-done': '{"p1:welcome":"ninety"}',
    'qm-hostcraft-cases': '[1,"two",null]',
    'qm-hostcraft-business': 'null',
    'qm-hostcraft-industry': '42',
  };
  const page = await app.open({
    init: (values) => {
      for (const [key, value] of Object.entries(values)) localStorage.setItem(key, value);
    },
    initArg: seeded,
  });
  assert.equal(await page.locator('.pill').innerText(), 'Restaurant');
  await page.locator('.navitem', { hasText: 'Settings' }).click();
  assert.equal(await page.locator('.breadcrumbs b').innerText(), 'Settings');
  assert.deepEqual(await storedValues(page), seeded);
});

test('a storage that refuses writes leaves the page running', async () => {
  const page = await app.open({
    init: () => {
      localStorage.setItem('qm-hostcraft-business', '"Harbour Grill"');
      Storage.prototype.setItem = () => {
        throw new DOMException('full', 'QuotaExceededError');
      };
    },
  });
  assert.equal(await page.locator('.content h2').innerText(), 'Welcome back');
  assert.match(await page.locator('.sectionhead p').innerText(), /at Harbour Grill\.$/);
  await page.locator('.avatar').click();
  await page.locator('.pexo-about').waitFor();
});
