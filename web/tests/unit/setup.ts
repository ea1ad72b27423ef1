import { cleanup } from '@testing-library/preact';
import { afterEach } from 'vitest';

// Every test starts from an empty workspace and an empty document.
afterEach(() => {
  cleanup();
  localStorage.clear();
  delete window.__pexoHost;
  delete window.__pexoListeners;
});
