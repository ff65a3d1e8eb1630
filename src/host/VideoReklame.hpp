#pragma once
#include <string>

#include "engine/Behaviour.hpp"

namespace zb {

// The bridge to the host activity on the persistent "VideoReklame": session counting, the
// welcome back after a long time away, and the host's answers to network and video checks.
class VideoReklame : public Behaviour {
public:
    static constexpr std::int64_t kWelcomeBackTicks = 60LL * 60 * 10'000'000;  // 60 minutes

    int PozicijaNet = 0;  // 1 the lost battle, 2 the no-internet dialog
    int Pozicija = 0;

    VideoReklame();
    void start() override;
    void applicationPaused(bool paused) override;
    void applicationQuit() override;

    void ProveriInternet(int pozicija) { PozicijaNet = pozicija; }
    void ProveriReklame(int pozicija);
    void PustiReklame() {}
    void ObicneReklame() {}
    // Hands the age answer ("jeste" under 13, "nije" otherwise) to the host.
    void InicializeAllAds(const std::string& child);

private:
    void PromeniJezik(const std::string& name);
    void ProverioInternet(const std::string& answer);
    void ProverioReklame(const std::string& answer);
    void storeNow(const char* key);
};

}  // namespace zb
