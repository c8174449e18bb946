# The wave effects of the game, each a chain of sox effects on silence ("-n") at the output's
# format (22.05 kHz, 16-bit, mono). Each chain ends by normalising its peak to the level that
# puts the effect at the loudness the effects share, a few LU above the music; bench_loudness
# prints the figures.

set(QVN_EFFECTS kogwv1 kogwv2 kogwv3 ygwav1 wkgwv1 wkgwv2 wkgwv3 wkgwv4 wkgwv5)

# Karaoke calls: a bright hand clap, a tambourine shake and a short "hey!".
set(QVN_EFFECT_kogwv1 synth 0.16 pinknoise gain -6 bandpass 1300 1.2q fade l 0.001 0.16 0.15
    reverb 20 50 40 gain -n -1.7)
set(QVN_EFFECT_kogwv2 synth 0.35 whitenoise gain -6 highpass 5500 tremolo 22 90 fade l 0.002 0.35 0.32
    gain -n -2.1)
set(QVN_EFFECT_kogwv3 synth 0.34 sawtooth 330:230 gain -12 lowpass 2600 equalizer 550 1q +12
    equalizer 1900 1.5q +9 overdrive 8 fade h 0.02 0.34 0.14 gain -n -11.4)

# The word-chain game's hand clap: drier and lower than the karaoke clap, to keep time by.
set(QVN_EFFECT_ygwav1 synth 0.12 whitenoise gain -6 bandpass 900 1.5q fade l 0.001 0.12 0.11
    reverb 10 50 20 gain -n -2.8)

# The office board game.
# The boss lays a new pile of work: a soft thump with a rustle of paper.
set(QVN_EFFECT_wkgwv1 synth 0.22 sine 160:55 synth 0.22 pinknoise mix fade l 0 0.22 0.2
    gain -n -4.6)
# The boss tramples work already lying there: a crumple.
set(QVN_EFFECT_wkgwv2 synth 0.2 brownnoise gain -6 highpass 1500 tremolo 45 90 fade l 0.002 0.2 0.18
    gain -n -1.5)
# Steps of the player (lower) and of the partner (higher).
set(QVN_EFFECT_wkgwv3 synth 0.07 triangle 520 fade l 0 0.07 0.06 gain -n -6.3)
set(QVN_EFFECT_wkgwv4 synth 0.07 triangle 880 fade l 0 0.07 0.06 gain -n -6.7)
# A pile of work is cleared: a rising chime.
set(QVN_EFFECT_wkgwv5 synth 0.2 sine 1046:2093 fade q 0 0.2 0.12 gain -n -15.6)
