#pragma once
// A level controller that only records which operations were called. Like every controller it
// registers itself under its level number when it wakes, so the tools find it as they find a
// real one.
#include <map>
#include <string>

#include "level/LevelController.h"

namespace tooltest {

class StubLevel : public loom::LevelController {
 public:
  explicit StubLevel(int level) : level_(level) {}
  int levelNumber() const override { return level_; }

  int count(const std::string& operation) const {
    auto it = calls.find(operation);
    return it == calls.end() ? 0 : it->second;
  }
  std::map<std::string, int> calls;

  void Waiting() override { note("Waiting"); }
  void VacumeOut() override { note("VacumeOut"); }
  void Waiting1() override { note("Waiting1"); }
  void BrushOut() override { note("BrushOut"); }
  void SoapMachioneWorkOut() override { note("SoapMachioneWorkOut"); }
  void SaprayOut() override { note("SaprayOut"); }
  void WiperOut() override { note("WiperOut"); }
  void BlurOut() override { note("BlurOut"); }
  void VacumeCome() override { note("VacumeCome"); }
  void WorkBar1() override { note("WorkBar1"); }
  void WorkBar2() override { note("WorkBar2"); }
  void WorkBar3() override { note("WorkBar3"); }
  void WorkBar4() override { note("WorkBar4"); }
  void WorkBar5() override { note("WorkBar5"); }
  void NextFunction() override { note("NextFunction"); }
  void WatchVideo() override { note("WatchVideo"); }
  void WatchVideo_yes() override { note("WatchVideo_yes"); }
  void WatchVideo_No() override { note("WatchVideo_No"); }
  void Ok_CheckInternet() override { note("Ok_CheckInternet"); }
  void ok_RewardedPannel() override { note("ok_RewardedPannel"); }
  void RewardSuccessfull() override { note("RewardSuccessfull"); }
  void RewardFailed() override { note("RewardFailed"); }

 private:
  void note(const std::string& operation) { ++calls[operation]; }
  int level_;
};

}  // namespace tooltest
