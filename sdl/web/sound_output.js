// The app's sound to the speakers, run inside the emscripten module (--pre-js). SDL's audio
// asks the context for a ScriptProcessorNode and mixes in its onaudioprocess, which runs on
// the page's main thread from a node the browsers deprecate. Where the engine has
// AudioWorklet, the node SDL gets is this file's own object with the same face (connect,
// disconnect, onaudioprocess): an AudioWorkletNode (page/sound_worklet.js, a file of the site)
// plays the buffers and asks for the next one before it runs dry, and SDL's mixing runs as
// before, on the same sample rate, channels and buffer size. Where the engine has no
// AudioWorklet, SDL makes its own node as it always did; where the module cannot be loaded,
// this object falls back to that node, once, and says so in the log.

// What plays the sound, and how much it played: the page's tests read it.
Module['colouringSoundOut'] = {through: '', framesPlayed: 0, framesHeard: 0, framesStarved: 0};

// The context just made, inside the first tap: SDL asks it for its node during the same tap,
// so the module starts loading now, and the node plays from when it has loaded.
Module['colouringSoundOutput'] = function (context) {
  if (!context.audioWorklet || typeof AudioWorkletNode === 'undefined') {
    Module['colouringSoundOut'].through = 'ScriptProcessorNode';
    return;
  }
  var makeScriptNode = context.createScriptProcessor;
  var loaded = context.audioWorklet.addModule('sound_worklet.js');
  context.createScriptProcessor = function (frames, inputs, channels) {
    return new WorkletOutput(context, loaded, frames, channels, makeScriptNode);
  };
};

// One buffer of SDL's, as its onaudioprocess reads it (numberOfChannels, getChannelData).
function MixedBuffer(frames, sampleRate, channels) {
  this.numberOfChannels = channels.length;
  this.length = frames;
  this.sampleRate = sampleRate;
  this.duration = frames / sampleRate;
  this.channels = channels;
}
MixedBuffer.prototype.getChannelData = function (channel) {
  return this.channels[channel];
};

function WorkletOutput(context, loaded, frames, channels, makeScriptNode) {
  var output = this;
  var sound = Module['colouringSoundOut'];
  var node = null;
  var destination = null;
  var closed = false;
  // The one buffer SDL mixes into: the message to the worklet carries a copy of it (taking
  // it over instead costs the main thread as much, measured).
  var mixed = [];
  for (var c = 0; c < channels; ++c) {
    mixed.push(new Float32Array(frames));
  }
  var event = {outputBuffer: new MixedBuffer(frames, context.sampleRate, mixed)};
  this['onaudioprocess'] = null;

  // The worklet asks for the next buffer: SDL mixes it, as it did in the old node's event.
  function answer(asked) {
    sound.framesPlayed = asked.data.played;
    sound.framesHeard = asked.data.heard;
    sound.framesStarved = asked.data.starved;
    if (closed) {
      return;
    }
    try {
      if (output['onaudioprocess']) {
        output['onaudioprocess'](event);
      }
    } finally {
      node.port.postMessage(mixed);
    }
  }

  function playThroughWorklet() {
    node = new AudioWorkletNode(context, 'colouring-sound', {
      numberOfInputs: 0,
      numberOfOutputs: 1,
      outputChannelCount: [channels],
      processorOptions: {frames: frames},
    });
    node.port.onmessage = answer;
    sound.through = 'AudioWorkletNode';
  }

  // SDL's own node, as where there is no AudioWorklet, with SDL's handler behind it.
  function playThroughScriptNode(why) {
    out('colouring-book: sound through a ScriptProcessorNode (' + why + ')');
    node = makeScriptNode.call(context, frames, 0, channels);
    node['onaudioprocess'] = function (processed) {
      sound.framesPlayed += frames;
      if (output['onaudioprocess']) {
        output['onaudioprocess'](processed);
      }
    };
    sound.through = 'ScriptProcessorNode';
  }

  loaded.then(function () {
    if (closed) {
      return;
    }
    try {
      playThroughWorklet();
    } catch (error) {
      playThroughScriptNode(String(error));
    }
  }, function (error) {
    if (!closed) {
      playThroughScriptNode(String(error && error.message || error));
    }
  }).then(function () {
    if (node && destination && !closed) {
      node.connect(destination);
    }
  });

  this['connect'] = function (to) {
    destination = to;
    if (node) {
      node.connect(to);
    }
  };
  this['disconnect'] = function () {
    closed = true;
    destination = null;
    if (node) {
      node.disconnect();
      node['onaudioprocess'] = null;
      if (node.port) {
        node.port.onmessage = null;
      }
    }
  };
}
