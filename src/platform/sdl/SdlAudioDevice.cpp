/*
 * Plays sound sources through SDL_mixer and mixes a streamed voice over them. A source runs as a
 * cached chunk on a mixer channel or as the one loaded tune; requests made before the device is
 * opened wait in waiting_ until open() starts them. The lists keep bare source pointers, so a
 * source must be forgotten before it dies. The voice takes another path: playStream() sets it and
 * the audio thread pulls its samples in mixStream(), with streamMutex_ guarding what the two
 * threads share.
 */
#include "platform/sdl/SdlAudioDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/AudioSource.hpp"
#include "engine/Log.hpp"
#include "engine/PcmStream.hpp"

namespace zb {

SdlAudioDevice::SdlAudioDevice(Log& log, bool later) : log_(log) {
    if (!later) open();
}

void SdlAudioDevice::open() {
    if (opened_) return;
    // Set before the attempt, so a failed open is not repeated at every later sound.
    opened_ = true;
    std::vector<AudioSource*> waiting;
    // Moved out first: if opening fails the waiting sources are dropped, and isPlaying() no longer
    // reports them.
    waiting.swap(waiting_);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.warning(std::string("no audio: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        log_.warning(std::string("no audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(32);
    Uint16 format = 0;
    if (Mix_QuerySpec(&deviceRate_, &format, &deviceChannels_) == 0 || format != AUDIO_S16SYS) {
        // The voice path mixes 16-bit samples only.
        deviceChannels_ = 0;
        log_.warning("speech: the audio device takes no 16-bit samples, questions stay silent");
    } else {
        // Hooked up once the channel count is known, because the audio thread reads it from here
        // on.
        Mix_SetPostMix(&SdlAudioDevice::mixStream, this);
    }
    // play() gives up while open_ is false, so this must precede the loop.
    open_ = true;
    for (AudioSource* source : waiting) play(*source);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    // The hook goes first, so the audio thread stops calling into this object; channels halt
    // before their chunks are freed.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    stopMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [file, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) log_.warning("cannot load sound " + file + ": " + Mix_GetError());
    // A failed load is kept as null, so a missing file is logged once and not read again.
    chunks_[file] = c;
    return c;
}

void SdlAudioDevice::windowShown() {
    if (!waiting_.empty()) open();
    else openOnPlay_ = true;
}

void SdlAudioDevice::play(AudioSource& source) {
    if (!opened_ && openOnPlay_) open();
    if (!opened_) {
        if (std::find(waiting_.begin(), waiting_.end(), &source) == waiting_.end()) waiting_.push_back(&source);
        return;
    }
    if (!open_) return;
    stop(source);  // a playing source restarts
    if (!source.clip || source.clip->file.empty()) return;
    if (source.music) {
        playMusic(source);
        return;
    }
    Mix_Chunk* c = chunk(source.clip->file);
    if (!c) return;
    // Here the number counts repeats (0 plays once), while Mix_PlayMusic in playMusic() counts
    // plays (1 plays once). With all 32 channels busy the sound is dropped.
    int channel = Mix_PlayChannel(-1, c, source.loop ? -1 : 0);
    if (channel < 0) return;
    // A channel keeps its last sound's volume, so each start sets it. Adding a half rounds: 0.3
    // gives 38.4, then 38.9, cut to 38 of 128.
    Mix_Volume(channel, static_cast<int>(source.volume() * MIX_MAX_VOLUME + 0.5f));
    playing_[&source] = {channel, c};
}

void SdlAudioDevice::playMusic(AudioSource& source) {
    stopMusic();
    // The same file again reuses the loaded tune; another file frees the old tune before loading,
    // so two are not held together.
    if (!music_ || musicFile_ != source.clip->file) {
        if (music_) Mix_FreeMusic(music_);
        musicFile_ = source.clip->file;
        music_ = Mix_LoadMUS(musicFile_.c_str());
        if (!music_) log_.warning("cannot load music " + musicFile_ + ": " + Mix_GetError());
    }
    if (!music_) return;
    Mix_VolumeMusic(static_cast<int>(source.volume() * MIX_MAX_VOLUME + 0.5f));
    if (Mix_PlayMusic(music_, source.loop ? -1 : 1) == 0) musicSource_ = &source;
}

void SdlAudioDevice::stopMusic() {
    if (!musicSource_) return;
    Mix_HaltMusic();
    musicSource_ = nullptr;
}

void SdlAudioDevice::stop(AudioSource& source) {
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), &source), waiting_.end());
    if (musicSource_ == &source) {
        stopMusic();
        return;
    }
    auto it = playing_.find(&source);
    if (it == playing_.end()) return;
    // An entry outlives a sound that ended by itself; its channel may now carry a different chunk,
    // which must not be cut off.
    if (Mix_GetChunk(it->second.channel) == it->second.chunk) Mix_HaltChannel(it->second.channel);
    playing_.erase(it);
}

// A source still waiting matches neither case; play() reads its volume once the device opens.
void SdlAudioDevice::volumeChanged(AudioSource& source) {
    if (musicSource_ == &source) {
        Mix_VolumeMusic(static_cast<int>(source.volume() * MIX_MAX_VOLUME + 0.5f));
        return;
    }
    auto it = playing_.find(&source);
    if (it == playing_.end() || !isPlaying(source)) return;
    Mix_Volume(it->second.channel, static_cast<int>(source.volume() * MIX_MAX_VOLUME + 0.5f));
}

bool SdlAudioDevice::isPlaying(const AudioSource& source) const {
    if (std::find(waiting_.begin(), waiting_.end(), &source) != waiting_.end()) return true;
    if (musicSource_ == &source) return Mix_PlayingMusic() != 0;
    auto it = playing_.find(&source);
    if (it == playing_.end()) return false;
    // The channel may since have been taken by another sound.
    return Mix_Playing(it->second.channel) && Mix_GetChunk(it->second.channel) == it->second.chunk;
}

void SdlAudioDevice::forget(AudioSource& source) { stop(source); }

void SdlAudioDevice::playStream(std::shared_ptr<PcmStream> stream) {
    if (!opened_ && openOnPlay_) open();
    std::lock_guard<std::mutex> lock(streamMutex_);
    stream_ = std::move(stream);
    streamPhase_ = 0;
    // A 16000 Hz voice on a 22050 Hz device advances about 0.7256 samples per frame.
    streamStep_ = stream_ && deviceRate_ > 0 ? static_cast<double>(stream_->rate()) / deviceRate_ : 1.0;
}

// mixStream() holds the lock for a whole buffer, so after this returns the audio thread no longer
// reads the old voice.
void SdlAudioDevice::stopStream() {
    std::lock_guard<std::mutex> lock(streamMutex_);
    stream_.reset();
}

void SdlAudioDevice::mixStream(void* self, unsigned char* buffer, int bytes) {
    static_cast<SdlAudioDevice*>(self)->mixStream(buffer, bytes);
}

void SdlAudioDevice::mixStream(unsigned char* buffer, int bytes) {
    std::lock_guard<std::mutex> lock(streamMutex_);
    if (!stream_ || deviceChannels_ <= 0) return;
    auto* out = reinterpret_cast<std::int16_t*>(buffer);
    const size_t frames = static_cast<size_t>(bytes) / sizeof(std::int16_t) / static_cast<size_t>(deviceChannels_);
    // The stream's samples this buffer spans, one more for the step between them.
    const size_t need = static_cast<size_t>(static_cast<double>(frames) * streamStep_ + streamPhase_) + 1;
    streamBuffer_.resize(need);
    // For 4096 bytes of stereo, 1024 frames at a step of 0.7256 span 743.04 samples, so 743 are
    // read.
    size_t got = stream_->read(streamBuffer_.data(), need - 1);
    // With no samples ready the mixer's sound passes unchanged, and a voice still being made stays
    // for the next buffer.
    if (got == 0) {
        if (stream_->done()) stream_.reset();
        return;
    }
    // Nearest sample: the voice is made at or near the device's rate.
    for (size_t f = 0; f < frames; ++f) {
        size_t i = static_cast<size_t>(streamPhase_ + static_cast<double>(f) * streamStep_);
        if (i >= got) break;
        for (int c = 0; c < deviceChannels_; ++c) {
            // Summed as int and clamped: 30000 + 5000 becomes 32767, where a 16-bit sum would wrap
            // to a negative value.
            int v = out[f * static_cast<size_t>(deviceChannels_) + static_cast<size_t>(c)] + streamBuffer_[i];
            out[f * static_cast<size_t>(deviceChannels_) + static_cast<size_t>(c)] =
                static_cast<std::int16_t>(v > 32767 ? 32767 : (v < -32768 ? -32768 : v));
        }
    }
    // Only the fraction carries over: ending at 743.04 starts the next buffer at 0.04, which keeps
    // the pitch steady across buffers.
    double end = streamPhase_ + static_cast<double>(frames) * streamStep_;
    streamPhase_ = end - static_cast<double>(static_cast<size_t>(end));
}

}  // namespace zb
