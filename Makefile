# Entry points: `make run` and `make test` (see README).
.PHONY: deps test

deps:
	cd web && npm ci --no-audit --no-fund

test: deps
	cd web && npm run build && npm test && npm run e2e
