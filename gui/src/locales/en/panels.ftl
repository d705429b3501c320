## Status bar

status-analysis-not-run = not run
status-analysis-stale = stale (model changed)
status-analysis-current = current
status-analysis-failed = failed
status-analysis-solving = solving…
