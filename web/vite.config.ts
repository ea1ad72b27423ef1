import { defineConfig } from 'vitest/config';
import preact from '@preact/preset-vite';

// The built files are embedded in the executable and served from the
// application's own URL scheme, so every reference stays relative.
export default defineConfig({
  base: './',
  plugins: [preact()],
  build: {
    outDir: '../dist',
    emptyOutDir: true,
    assetsInlineLimit: 0,
    modulePreload: false,
  },
  server: {
    host: '127.0.0.1',
    port: 1420,
    strictPort: true,
  },
  test: {
    environment: 'jsdom',
    include: ['tests/unit/**/*.test.{ts,tsx}'],
    setupFiles: ['tests/unit/setup.ts'],
  },
});
