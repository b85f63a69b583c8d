#!/usr/bin/env python3
"""Writes a small verb table (three regular verbs) for end-to-end runs."""
import sys

VERBS = [
    ("hablar 話す", "hablado", "hablando", [
        "hablo hablas habla hablamos habla'is hablan",
        "hablaba hablabas hablaba habla'bamos hablabais hablaban",
        "hablare' hablara's hablara' hablaremos hablare'is hablara'n",
        "hable hables hable hablemos hable'is hablen",
        "hablara hablaras hablara habla'ramos hablarais hablaran",
        "hablari'a hablari'as hablari'a hablari'amos hablari'ais hablari'an",
        "hable' hablaste hablo' hablamos hablasteis hablaron",
        "- habla hable hablemos hablad hablen",
    ]),
    ("comer 食べる", "comido", "comiendo", [
        "como comes come comemos come'is comen",
        "comi'a comi'as comi'a comi'amos comi'ais comi'an",
        "comere' comera's comera' comeremos comere'is comera'n",
        "coma comas coma comamos coma'is coman",
        "comiera comieras comiera comie'ramos comierais comieran",
        "comeri'a comeri'as comeri'a comeri'amos comeri'ais comeri'an",
        "comi' comiste comio' comimos comisteis comieron",
        "- come coma comamos comed coman",
    ]),
    ("vivir 生きる", "vivido", "viviendo", [
        "vivo vives vive vivimos vivi's viven",
        "vivi'a vivi'as vivi'a vivi'amos vivi'ais vivi'an",
        "vivire' vivira's vivira' viviremos vivire'is vivira'n",
        "viva vivas viva vivamos viva'is vivan",
        "viviera vivieras viviera vivie'ramos vivierais vivieran",
        "viviri'a viviri'as viviri'a viviri'amos viviri'ais viviri'an",
        "vivi' viviste vivio' vivimos vivisteis vivieron",
        "- vive viva vivamos vivid vivan",
    ]),
]


def field(text):
    data = text.encode("cp932")
    assert len(data) <= 20, text
    return data.ljust(20, b" ")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "esp_verb.dat"
    with open(out, "wb") as f:
        for infinitive, past, present, tenses in VERBS:
            f.write(field(infinitive) + field(past) + field(present) + field("") + field(""))
            for tense in tenses:
                forms = tense.split()
                assert len(forms) == 6, tense
                for form in forms:
                    f.write(field("" if form == "-" else form))


if __name__ == "__main__":
    main()
