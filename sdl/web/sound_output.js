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
Module['colouringSoundOut'] = {through: '', framesPlayed: 0, framesStarved: 0};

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
  // Buffers the worklet has played, to be filled again.
  var spare = [];
  this['onaudioprocess'] = null;

  function takeBuffer() {
    var buffer = spare.pop();
    if (buffer) {
      return buffer;
    }
    buffer = [];
    for (var c = 0; c < channels; ++c) {
      buffer.push(new Float32Array(frames));
    }
    return buffer;
  }

  // The worklet asks for the next buffer: SDL mixes it, as it did in the old node's event.
  function answer(event) {
    var asked = event.data;
    sound.framesPlayed = asked.played;
    sound.framesStarved = asked.starved;
    spare.push.apply(spare, asked.spent);
    if (closed) {
      return;
    }
    var buffer = takeBuffer();
    try {
      if (output['onaudioprocess']) {
        output['onaudioprocess']({outputBuffer: new MixedBuffer(frames, context.sampleRate,
                                                                buffer)});
      }
    } finally {
      node.port.postMessage({buffer: buffer}, buffer.map(function (channel) {
        return channel.buffer;
      }));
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
    node['onaudioprocess'] = function (event) {
      sound.framesPlayed += frames;
      if (output['onaudioprocess']) {
        output['onaudioprocess'](event);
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
