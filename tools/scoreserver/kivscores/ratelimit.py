"""Requests per client and minute, as token buckets: a client may spend a minute's allowance at once,
then one request per 60/rate seconds. Each server process counts for itself."""

import threading
import time

MAX_CLIENTS = 10000  # buckets kept; full ones are dropped first when there are more


class RateLimiter:
    def __init__(self, per_minute):
        self.per_minute = per_minute  # kind -> requests per minute; 0 for no limit
        self.buckets = {}
        self.lock = threading.Lock()

    def allow(self, kind, client):
        rate = self.per_minute.get(kind, 0)
        if rate <= 0:
            return True
        now = time.monotonic()
        key = (kind, client)
        with self.lock:
            tokens, last = self.buckets.get(key, (float(rate), now))
            tokens = min(float(rate), tokens + (now - last) * rate / 60.0)
            allowed = tokens >= 1.0
            self.buckets[key] = (tokens - 1.0 if allowed else tokens, now)
            if len(self.buckets) > MAX_CLIENTS:
                self.prune(now)
            return allowed

    def prune(self, now):
        for key, (tokens, last) in list(self.buckets.items()):
            rate = self.per_minute[key[0]]
            if tokens + (now - last) * rate / 60.0 >= rate:
                del self.buckets[key]
        while len(self.buckets) > MAX_CLIENTS:
            self.buckets.pop(next(iter(self.buckets)))
