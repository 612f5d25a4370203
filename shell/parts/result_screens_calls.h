#pragma once
// ResultScreensCalls: the match result's booking, as code outside the result
// screens calls it.

class ResultScreensCalls {
 public:
  // Books the decided match once (coins, lifetime runs, level, P"CoinsAdded").
  virtual void bookResult() = 0;

 protected:
  ~ResultScreensCalls() = default;
};
