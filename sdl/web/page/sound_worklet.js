// The app's sound on the browser's audio thread: plays the buffers SDL mixes on the page's
// main thread (sound_output.js sends them through the node's port), and asks for the next one
// while a whole buffer is still to play, as SDL's double-buffered node did. It asks only from
// process(), which the browser runs only while the context runs: a resting context asks for
// nothing.
'use strict';

// Louder than the quietest step of 16-bit sound.
const QUIET = 1 / 32768;

function audible(buffer) {
  return buffer.some((channel) => channel.some((sample) => Math.abs(sample) > QUIET));
}

class ColouringSound extends AudioWorkletProcessor {
  constructor(options) {
    super();
    this.frames = options.processorOptions.frames;
    // Buffers to play, each an array of one Float32Array per channel; `at` frames of the
    // first one are played.
    this.queue = [];
    this.at = 0;
    // Buffers asked for that have not come yet.
    this.asked = 0;
    // Frames played from the buffers, of them those of buffers one could hear, and frames
    // played silent for want of a buffer right after one could be heard (a gap in a sound):
    // what the page reads of the sound, and its tests look for.
    this.played = 0;
    this.heard = 0;
    this.starved = 0;
    this.heardLast = false;
    this.port.onmessage = (event) => {
      this.asked = Math.max(0, this.asked - 1);
      this.queue.push(event.data);
    };
  }

  queuedFrames() {
    return this.queue.length * this.frames - this.at;
  }

  process(inputs, outputs) {
    const output = outputs[0];
    const length = output[0].length;
    let done = 0;
    while (done < length && this.queue.length) {
      const buffer = this.queue[0];
      const take = Math.min(length - done, this.frames - this.at);
      for (let c = 0; c < output.length; ++c) {
        output[c].set(buffer[c].subarray(this.at, this.at + take), done);
      }
      done += take;
      this.at += take;
      if (this.at === this.frames) {
        this.heardLast = audible(buffer);
        this.heard += this.heardLast ? this.frames : 0;
        this.queue.shift();
        this.at = 0;
      }
    }
    // What is left of the output is the silence the browser gave it.
    this.played += done;
    if (done < length && this.heardLast) {
      this.starved += length - done;
    }
    if (this.queuedFrames() + this.asked * this.frames <= this.frames) {
      this.asked += 1;
      this.port.postMessage({played: this.played, heard: this.heard, starved: this.starved});
    }
    return true;
  }
}

registerProcessor('colouring-sound', ColouringSound);
