#!/usr/bin/python3
"""Speaks the voice clips of every voice language with espeak-ng and writes
resources/sounds/voices/<voice>/<clip>.ogg.

Clips: 1, 2, 3 level cleared with one, two, three stars; 4 the fight begins;
6, 7, 8 welcome back (one is picked at random); boss the boss arrives."""

import os
import subprocess
import sys
import tempfile

import numpy as np

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from soundlib import (RATE, encode_ogg, fade_edges, fft_filter, normalise,
                      read_wav, seconds)

PEAK_DB = -3.0
QUALITY = 4
SPEED = 140        # words a minute; espeak-ng's default 175 is hurried for children
PITCH = 60         # 0-99, default 50: a little brighter
VARIANT = "f3"     # a clear female variant, pleasant at this pitch

CLIPS = ("1", "2", "3", "4", "6", "7", "8", "boss")

ENGLISH = ("en-us", {
    "1": "Well done!",
    "2": "Great job!",
    "3": "Fantastic! Three stars!",
    "4": "Let's go!",
    "6": "Welcome back!",
    "7": "Nice to see you again!",
    "8": "Hooray, you're back! Let's play!",
    "boss": "Here comes the boss!",
})

# Voice number -> (espeak-ng voice, phrases). Phrases avoid gendered forms
# where the language allows, since the player may be a boy or a girl.
VOICES = {
    0: ENGLISH,
    1: ("de", {
        "1": "Gut gemacht!",
        "2": "Super gemacht!",
        "3": "Fantastisch! Drei Sterne!",
        "4": "Los geht's!",
        "6": "Willkommen zurück!",
        "7": "Schön, dich wiederzusehen!",
        "8": "Hurra, du bist wieder da! Lass uns spielen!",
        "boss": "Da kommt der Boss!",
    }),
    2: ("es", {
        "1": "¡Bien hecho!",
        "2": "¡Muy buen trabajo!",
        "3": "¡Fantástico! ¡Tres estrellas!",
        "4": "¡Vamos!",
        "6": "¡Hola de nuevo!",
        "7": "¡Qué alegría verte otra vez!",
        "8": "¡Hurra, ya estás aquí! ¡A jugar!",
        "boss": "¡Aquí viene el jefe!",
    }),
    3: ("fr-fr", {
        "1": "Bien joué !",
        "2": "Super travail, bravo !",
        "3": "Fantastique ! Trois étoiles !",
        "4": "C'est parti !",
        "6": "Bon retour !",
        "7": "Quel plaisir de te revoir !",
        "8": "Hourra, te revoilà ! Allez, on joue !",
        "boss": "Attention, voici le boss !",
    }),
    4: ("it", {
        "1": "Ben fatto!",
        "2": "Ottimo lavoro!",
        "3": "Fantastico! Tre stelle!",
        "4": "Andiamo!",
        "6": "Eccoti di nuovo!",
        "7": "Che bello rivederti!",
        "8": "Evviva, sei qui! Giochiamo!",
        "boss": "Arriva il boss!",
    }),
    5: ("pt-br", {
        "1": "Muito bem!",
        "2": "Ótimo trabalho!",
        "3": "Fantástico! Três estrelas!",
        "4": "Vamos lá!",
        "6": "Olá de novo!",
        "7": "Que bom ver você outra vez!",
        "8": "Oba, você voltou! Vamos brincar!",
        "boss": "Lá vem o chefão!",
    }),
    6: ("ru", {
        "1": "Молодец!",
        "2": "Отличная работа!",
        # "звёздочки" carries its stress in the ё; espeak-ng misplaces it in "звезды".
        "3": "Потрясающе! Три звёздочки!",
        "4": "Поехали!",
        "6": "С возвращением!",
        "7": "Как здорово снова тебя видеть!",
        "8": "Ура, ты снова с нами! Давай играть!",
        "boss": "А вот и босс!",
    }),
    7: ("tr", {
        "1": "Aferin!",
        "2": "Harika iş çıkardın!",
        "3": "Muhteşem! Üç yıldız!",
        "4": "Haydi başlayalım!",
        "6": "Tekrar hoş geldin!",
        "7": "Seni yeniden görmek çok güzel!",
        "8": "Yaşasın, geri döndün! Hadi oynayalım!",
        "boss": "İşte büyük patron geliyor!",
    }),
    8: ("da", {
        "1": "Godt klaret!",
        "2": "Flot arbejde!",
        "3": "Fantastisk! Tre stjerner!",
        "4": "Så går det løs!",
        "6": "Velkommen tilbage!",
        "7": "Dejligt at se dig igen!",
        "8": "Hurra, du er tilbage! Lad os lege!",
        "boss": "Her kommer bossen!",
    }),
    # espeak-ng reads Arabic only as written, so every letter carries its
    # vowel mark; sentence ends take the pausal sukun, as when read aloud.
    9: ("ar", {
        "1": "عَمَلٌ جَيِّدْ!",
        "2": "عَمَلٌ رَائِعْ!",
        "3": "مُذْهِلْ! ثَلَاثَةُ نُجُومْ!",
        "4": "هَيَّا بِنَا!",
        "6": "أَهْلًا وَسَهْلًا مِنْ جَدِيدْ!",
        "7": "اِشْتَقْنَا إِلَيْكْ!",
        "8": "يَا لَلْفَرَحْ! لَقَدْ عُدْتْ! هَيَّا نَلْعَبْ!",
        "boss": "اِنْتَبِهْ! الزَّعِيمُ قَادِمْ!",
    }),
    10: ("el", {
        "1": "Μπράβο!",
        "2": "Πολύ καλή δουλειά!",
        "3": "Φανταστικό! Τρία αστέρια!",
        "4": "Πάμε!",
        "6": "Καλώς ήρθες πάλι!",
        "7": "Χαίρομαι που σε ξαναβλέπω!",
        "8": "Ζήτω, γύρισες! Έλα να παίξουμε!",
        "boss": "Έρχεται το αφεντικό!",
    }),
    11: ("id", {
        "1": "Kerja bagus!",
        "2": "Hebat sekali!",
        "3": "Luar biasa! Tiga bintang!",
        "4": "Ayo mulai!",
        "6": "Selamat datang kembali!",
        "7": "Senang bertemu kamu lagi!",
        "8": "Hore, kamu kembali! Ayo bermain!",
        "boss": "Awas, bosnya datang!",
    }),
    12: ("pl", {
        "1": "Dobra robota!",
        "2": "Świetnie ci poszło!",
        "3": "Fantastycznie! Trzy gwiazdki!",
        "4": "Zaczynamy!",
        "6": "Witaj ponownie!",
        "7": "Miło cię znowu widzieć!",
        "8": "Hura, jesteś z powrotem! Zagrajmy!",
        "boss": "Uwaga, nadchodzi boss!",
    }),
    # espeak-ng's Thai voice cannot read Thai script usably (it spells the
    # letters in written order, leading vowels first), so the Thai set keeps
    # the English voice and phrases.
    13: ENGLISH,
    # The sets below belong to languages whose stored voice number is 0; the
    # game picks them by the language (src/localization/GovorJezika.hpp).
    # Phrases the interface files already hold are taken from them.
    14: ("nl", {
        "1": "Goed zo!",
        "2": "Goed gedaan!",
        "3": "Fantastisch! Drie sterren!",
        "4": "Daar gaan we!",
        "6": "Welkom terug!",
        "7": "Leuk om je weer te zien!",
        "8": "Hoera, je bent terug! Spelen maar!",
        "boss": "De grote baas komt eraan!",
    }),
    # Serbian and Croatian past tenses carry the child's gender, so the
    # greetings say "here you are again" instead of "you came back".
    15: ("sr", {
        "1": "Dobro urađeno!",
        "2": "Bravo!",
        "3": "Fantastično! Tri zvezdice!",
        "4": "Idemo!",
        "6": "Evo te ponovo!",
        "7": "Drago mi je da te ponovo vidim!",
        "8": "Ura, opet si tu! Hajde da igramo!",
        "boss": "Stiže veliki šef!",
    }),
    16: ("hr", {
        "1": "Dobro odrađeno!",
        "2": "Bravo!",
        "3": "Fantastično! Tri zvjezdice!",
        "4": "Idemo!",
        "6": "Evo te opet!",
        "7": "Drago mi je što te opet vidim!",
        "8": "Hura, opet si tu! Idemo igrati!",
        "boss": "Stiže veliki šef!",
    }),
    17: ("ms", {
        "1": "Bagus!",
        "2": "Syabas!",
        "3": "Hebat! Tiga bintang!",
        "4": "Jom mula!",
        "6": "Selamat kembali!",
        "7": "Gembira jumpa kamu lagi!",
        "8": "Hore, kamu sudah kembali! Jom main!",
        "boss": "Bos besar datang!",
    }),
    18: ("vi", {
        "1": "Làm tốt lắm!",
        "2": "Giỏi lắm!",
        "3": "Tuyệt vời! Ba ngôi sao!",
        "4": "Đi thôi!",
        "6": "Chào mừng bạn trở lại!",
        "7": "Rất vui được gặp lại bạn!",
        "8": "Hoan hô, bạn đã trở lại! Chơi thôi!",
        "boss": "Trùm lớn đang tới!",
    }),
    19: ("bg", {
        "1": "Добра работа!",
        "2": "Браво!",
        "3": "Фантастично! Три звезди!",
        "4": "Напред!",
        "6": "Ето те отново!",
        "7": "Радвам се да те видя отново!",
        "8": "Ура, пак си тук! Да играем!",
        "boss": "Идва големият бос!",
    }),
    20: ("cs", {
        "1": "Dobrá práce!",
        "2": "Výborně!",
        "3": "Fantastické! Tři hvězdy!",
        "4": "Jdeme na to!",
        "6": "Vítej zpátky!",
        "7": "Je fajn tě zase vidět!",
        "8": "Hurá, jsi zpátky! Jdeme hrát!",
        "boss": "Přichází velký šéf!",
    }),
    21: ("fi", {
        "1": "Hyvin tehty!",
        "2": "Hienoa!",
        "3": "Fantastista! Kolme tähteä!",
        "4": "Mennään!",
        "6": "Tervetuloa takaisin!",
        "7": "Kiva nähdä sinut taas!",
        "8": "Hurraa, olet taas täällä! Pelataan!",
        "boss": "Iso pomo on tulossa!",
    }),
    22: ("ko", {
        "1": "좋아요!",
        "2": "잘했어요!",
        "3": "멋져요! 별 세 개!",
        "4": "출발!",
        "6": "다시 온 걸 환영해요!",
        "7": "다시 만나서 반가워요!",
        "8": "야호, 돌아왔네요! 같이 놀아요!",
        "boss": "보스가 다가와요!",
    }),
    23: ("nb", {
        "1": "Godt gjort!",
        "2": "Bra jobba!",
        "3": "Fantastisk! Tre stjerner!",
        "4": "Kjør på!",
        "6": "Velkommen tilbake!",
        "7": "Så hyggelig å se deg igjen!",
        "8": "Hurra, du er tilbake! Nå spiller vi!",
        "boss": "Den store sjefen kommer!",
    }),
    24: ("ro", {
        "1": "Bună treabă!",
        "2": "Bravo!",
        "3": "Fantastic! Trei stele!",
        "4": "Să mergem!",
        "6": "Bine ai revenit!",
        "7": "Mă bucur să te revăd!",
        "8": "Ura, ai revenit! Hai să ne jucăm!",
        "boss": "Vine marele șef!",
    }),
    25: ("sv", {
        "1": "Bra gjort!",
        "2": "Bra jobbat!",
        "3": "Fantastiskt! Tre stjärnor!",
        "4": "Nu kör vi!",
        "6": "Välkommen tillbaka!",
        "7": "Kul att se dig igen!",
        "8": "Hurra, du är tillbaka! Nu spelar vi!",
        "boss": "Den stora bossen kommer!",
    }),
}


def speak(voice, text, wav_path):
    subprocess.run(["espeak-ng", "-v", voice + "+" + VARIANT, "-s", str(SPEED),
                    "-p", str(PITCH), "-w", wav_path, text], check=True)
    x, rate = read_wav(wav_path)
    if rate != RATE:
        raise RuntimeError("espeak-ng wrote %d Hz, expected %d" % (rate, RATE))
    return x


def trim(x, floor_db=-45.0, before=0.02, after=0.06):
    """Cuts leading and trailing silence, measured on 10 ms frames relative to
    the loudest frame, keeping a short margin so consonants are not clipped."""
    frame = seconds(0.01)
    count = len(x) // frame
    rms = np.sqrt(np.mean(x[:count * frame].reshape(count, frame) ** 2, axis=1))
    loud = np.nonzero(rms > rms.max() * 10.0 ** (floor_db / 20.0))[0]
    start = max(0, loud[0] * frame - seconds(before))
    end = min(len(x), (loud[-1] + 1) * frame + seconds(after))
    return x[start:end]


def tighten_pauses(x, floor_db=-40.0, longest=0.25, keep=0.2):
    """espeak-ng leaves about half a second between sentences; for a short
    cheer that drags, so quiet stretches longer than `longest` are cut down
    to `keep`, joining the two sides with a short crossfade."""
    frame = seconds(0.01)
    count = len(x) // frame
    rms = np.sqrt(np.mean(x[:count * frame].reshape(count, frame) ** 2, axis=1))
    quiet = rms < rms.max() * 10.0 ** (floor_db / 20.0)
    runs, k = [], 0
    for i, q in enumerate(list(quiet) + [False]):
        if q:
            k += 1
            continue
        if k * frame > seconds(longest):
            runs.append((i - k, i))
        k = 0
    xf = seconds(0.01)
    ramp = np.linspace(0.0, 1.0, xf)
    out, pos = [], 0
    for a, b in runs:
        half = seconds(keep) // 2
        cut_from = a * frame + half
        cut_to = b * frame - half
        head = x[pos:cut_from]
        tail_start = x[cut_to - xf:cut_to]
        head = np.concatenate([head[:-xf], head[-xf:] * (1 - ramp) + tail_start * ramp])
        out.append(head)
        pos = cut_to
    out.append(x[pos:])
    return np.concatenate(out)


def main():
    out_root = sys.argv[1]
    serial = 3000
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "speech.wav")
        for number in sorted(VOICES):
            voice, phrases = VOICES[number]
            for clip in CLIPS:
                serial += 1
                x = speak(voice, phrases[clip], wav)
                x = fft_filter(x, lo=70)  # no rumble or DC under the voice
                x = fade_edges(tighten_pauses(trim(x)), fade_in=0.005, fade_out=0.03)
                pad = np.zeros(seconds(0.008))
                x = np.concatenate([pad, normalise(x, PEAK_DB), pad])
                path = os.path.join(out_root, str(number), clip + ".ogg")
                encode_ogg(x, path, QUALITY, serial=serial, peak_db=PEAK_DB)
                print("voice %2d %-4s %-6s %.2f s  %s" % (number, clip, voice,
                                                         len(x) / RATE, phrases[clip]))


if __name__ == "__main__":
    main()
